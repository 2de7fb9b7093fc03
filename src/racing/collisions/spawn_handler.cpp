/*
 * Moves a car's colliders to a ghost layer for a minimum time, then holds them there until an
 * overlap query around the body finds nothing foreign. Each period is a routine of its own; a
 * shared counter and one record of original layers let periods overlap. The query's radius is
 * measured shortly after start.
 */
#include "racing/collisions/spawn_handler.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

/// Long enough for whatever the spawner attaches to be in place.
constexpr double kMeasureDelay = 0.1;

}  // namespace

void SpawnHandler::Describe(Schema<SpawnHandler>& schema) {
  schema.Field("minInvulnerability", &SpawnHandler::minInvulnerability);
  schema.Field("ignoreLayers", &SpawnHandler::ignoreLayers);
  schema.Field("ghostLayer", &SpawnHandler::ghostLayer);
  schema.Field("triggerOnStart", &SpawnHandler::triggerOnStart);
  schema.Field("ghostModeStart", &SpawnHandler::ghostModeStart);
  schema.Field("ghostModeEnd", &SpawnHandler::ghostModeEnd);
  schema.Readout("isGhost", &SpawnHandler::IsGhost);
}

void SpawnHandler::OnCreate() {
  // The query takes the layers to look for, hence the inversion of the ones to ignore.
  groundMask = ~(ignoreLayers == LayerMask{} ? LayerMask::Named({"Ground"}) : ignoreLayers);
}

void SpawnHandler::OnStart() {
  FindCar();
  if (triggerOnStart) BeginGhost(minInvulnerability);
  CallAfter(kMeasureDelay, &SpawnHandler::MeasureCar);
}

void SpawnHandler::FindCar() {
  root = Object().Root();
  const Ref<RigidBody> rigidBody = root->GetComponentInChildren<RigidBody>();
  // Without a rigid body the root itself serves as the centre for measuring and querying.
  body = rigidBody ? Ref<SceneObject>(rigidBody->Object()) : root;
}

void SpawnHandler::MeasureCar() {
  engine::Bounds bounds;
  bounds.Add(body->Position());
  for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>()) {
    bounds.Add(collider->WorldBounds());
  }
  // Half the diagonal of the box around all colliders: a size of 2 x 1 x 4 gives about 2.3. Until
  // this runs, the radius keeps its default of 1.
  detectDistance = Length(bounds.Size()) / 2;
}

void SpawnHandler::BeginGhost(float minDuration) {
  // A caller may begin a ghost period before OnStart has looked the car up.
  if (!root) FindCar();
  StartRoutine(Invulnerability(minDuration >= 0 ? minDuration : minInvulnerability));
}

Routine SpawnHandler::Invulnerability(float minDuration) {
  ++runningPeriods;
  MoveToGhostLayer();
  ghostModeStart.Raise();

  if (minDuration > 0) co_await Seconds(minDuration);
  while (FindOverlaps()) co_await NextFrame();

  // With two periods running, the first to finish brings the count to 1 and leaves the layers
  // alone; the second restores them. The start and end events are raised for each period.
  if (--runningPeriods == 0) RestoreLayers();
  ghostModeEnd.Raise();
}

void SpawnHandler::MoveToGhostLayer() {
  const std::vector<Ref<Collider>> colliders = root->GetComponentsInChildren<Collider>();
  for (const Ref<Collider>& collider : colliders) {
    // A later period finds the colliders already on the ghost layer. Recording them again would
    // make that layer their original.
    const bool isRecorded = std::ranges::count(originalMask, collider, &OriginalLayer::collider);
    if (!isRecorded) originalMask.push_back({collider, collider->Object().Layer()});
  }
  // Layers change only after all are recorded: two colliders may share an object, and the second
  // would otherwise record the ghost layer.
  for (const Ref<Collider>& collider : colliders) {
    collider->Object().SetLayer(LayerNamed(ghostLayer));
  }
}

void SpawnHandler::RestoreLayers() {
  // Emptying the record makes the next period note the layers afresh. A collider may have been
  // destroyed since it was recorded, hence the check.
  for (const auto& [collider, layer] : std::exchange(originalMask, {})) {
    if (collider) collider->Object().SetLayer(layer);
  }
}

bool SpawnHandler::FindOverlaps() const {
  return std::ranges::any_of(
      engine::physics::OverlapSphere(body->Position(), detectDistance, groundMask),
      [this](const Ref<Collider>& other) { return !other->Object().IsBelow(*root); });
}

}  // namespace game
