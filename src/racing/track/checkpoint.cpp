/*
 * Numbers a checkpoint by its place among its siblings, enters it in the parent's list and reports
 * crossings by this peer's cars to the match. The parent must carry a CheckpointList, and that
 * list must be full before a crossing is reported, since the report includes the position of the
 * next line.
 */
#include "racing/track/checkpoint.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "modes/game_mode_base.h"
#include "net/scene/network_component.h"
#include "racing/track/checkpoint_list.h"
#include "racing/track/road.h"

namespace game {
namespace {

/// Ahead of the line, so that a car put back there does not cross it again.
constexpr Vec3 kSpawnOffset{0, 0, 2.5f};

}  // namespace

void Checkpoint::Describe(Schema<Checkpoint>& schema) {
  schema.Required("spawnPoint", &Checkpoint::spawnPoint);
  schema.Field("grounded", &Checkpoint::grounded);
}

void Checkpoint::OnStart() {
  SceneObject& self = Object();
  if (grounded) {
    const Vec3 position = self.Position();
    self.SetPosition({position.x, 0, position.z});
  }
  spawnPoint->SetLocalPosition(kSpawnOffset);

  const Ref<SceneObject> parent = self.Parent();
  number = self.SiblingIndex();
  // Inactive siblings count too, as they hold a sibling index: with 8 checkpoints the last is
  // number 7.
  lastCheckpointNumber =
      static_cast<int>(
          parent->GetComponentsInChildren<Checkpoint>(engine::Inactive::Include).size()) -
      1;
  // Comes after the drop to the ground, so that the final position is the one projected.
  if (Road::Instance) trackPosition = Road::Instance->ProjectToRoad(self.Position());

  list = parent->GetComponent<CheckpointList>();
  list->checkpoints[number] = Ref(this);
  if (number == 0) {
    if (const Ref<SceneObject> model = self.Find("Model")) model->SetActive(false);
  }
}

void Checkpoint::OnTriggerEnter(Collider& other) {
  const Ref<net::NetworkComponent> car = other.Object().GetComponent<net::NetworkComponent>();
  // Each peer reports just its own cars, so a crossing is not repeated by the others.
  if (!car || !car->IsLocalPlayer()) return;
  if (!GameModeBase::Instance) return;
  GameModeBase::Instance->Match().OnCheckpoint(car->owner, number, trackPosition,
                                               list->GetNextCheckpointTrackPosition(number),
                                               lastCheckpointNumber);
}

}  // namespace game
