/*
 * Keeps a row of template copies along a spline. The setters only clear a flag when the value
 * really changes, and the late update does the rebuilding, so several changes before it cost one
 * respawn.
 */
#include "engine/animation/spline_spawner.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/scene/instantiate.h"

namespace engine {

void SplineSpawner::Describe(Schema<SplineSpawner>& schema) {
  schema.Field("spline", &SplineSpawner::spline);
  schema.Required("templates", &SplineSpawner::templates);
  schema.Field("offsets", &SplineSpawner::offsets);
  schema.Field("count", &SplineSpawner::count);
  schema.Field("from", &SplineSpawner::from);
  schema.Field("to", &SplineSpawner::to);
}

void SplineSpawner::SetSpline(Ref<Spline> value) {
  if (std::exchange(spline, value) != value) upToDate = false;
}

void SplineSpawner::SetCount(int value) {
  if (std::exchange(count, value) != value) upToDate = false;
}

void SplineSpawner::OnLateUpdate() {
  if (!std::exchange(upToDate, true)) Respawn();
}

void SplineSpawner::Respawn() {
  // The list is emptied before the old copies are destroyed, and references that are already null
  // are skipped.
  for (const Ref<SceneObject>& old : std::exchange(spawned, {})) {
    if (old) old->DestroyNow();
  }
  if (!spline || templates.empty()) return;

  for (int i = 0; i < count; ++i) {
    // With a count of 4 over 0 to 1 the copies stand at 0.125, 0.375, 0.625 and 0.875.
    const SplineSample place = spline->Evaluate(std::lerp(from, to, (i + 0.5) / count));
    const Vec3 offset = offsets.empty() ? Vec3(0) : offsets[i % offsets.size()];
    spawned.push_back(Instantiate(templates[i % templates.size()], place.Offset(offset),
                                  place.Rotation(), Object()));
  }
}

}  // namespace engine
