/*
 * Puts its object at a distance along a spline, and on request first rolls that distance towards a
 * target. `VirtualCamera` calls `Roll` before it aims. Without a spline, or with one of no length,
 * nothing moves.
 */
#include "engine/camera/tracked_dolly.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"

namespace engine {

void TrackedDolly::Describe(Schema<TrackedDolly>& schema) {
  schema.Field("spline", &TrackedDolly::spline);
  schema.Field("distance", &TrackedDolly::distance);
  schema.Field("autoDolly", &TrackedDolly::autoDolly);
  schema.Field("lead", &TrackedDolly::lead);
  schema.Field("offset", &TrackedDolly::offset);
}

float TrackedDolly::PathLength() const { return spline ? spline->Length() : 0; }

void TrackedDolly::Roll(Ref<SceneObject> target, float closing) {
  const double length = PathLength();
  if (length == 0) return;
  const SplinePath& path = spline->WorldPath();
  if (autoDolly && target) {
    const double gap = path.ProjectFraction(target->Position()) * length + lead - distance;
    // On a closed path the remainder picks the shorter way round: with a length of 100, a gap of
    // 90 becomes -10.
    distance += (path.IsClosed() ? std::remainder(gap, length) : gap) * closing;
  }
  const SplineSample place = path.EvaluateAtDistance(distance);
  distance = place.fraction * length;
  Object().SetPosition(place.Offset(offset));
}

}  // namespace engine
