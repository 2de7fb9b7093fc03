#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace game {

class CheckpointList;

/// A line across the road. The children of "Checkpoints" are these, in driving order, and number 0
/// is the start and finish. A car driven on this peer that crosses one reports it to the roster.
class Checkpoint : public Component, public ContactListener {
 public:
  /// After the road, before the mode, which reads the numbers and positions as it starts.
  static constexpr int kOrder = -90;

  static void Describe(Schema<Checkpoint>& schema);

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  int number = 0;
  int lastCheckpointNumber = 0;
  /// Its fraction of the road; 0 on a scene without one.
  double trackPosition = 0;
  /// Where a car that is put back at this checkpoint goes.
  Ref<SceneObject> spawnPoint;
  Ref<CheckpointList> list;

 private:
  /// Brings it down to the ground as it starts.
  bool grounded = false;
};

}  // namespace game
