#pragma once

#include "framework/util/modifiable_stat.h"

namespace game {

class VehicleController;

/// Rewards sliding sideways at speed: with a push while it lasts, and a boost when it ends.
class Drifting : public Component {
 public:
  /// The side that the car slides towards.
  enum class DriftDirection { NONE, LEFT_FRONT, RIGHT_FRONT };

  static void Describe(Schema<Drifting>& schema);

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override { LeaveDrift(); }

  bool IsDrifting() const { return driftDirection != DriftDirection::NONE; }
  DriftDirection Direction() const { return driftDirection; }

  bool driftingEnabled = false;

 private:
  void Slide(Vec3 heading, float speed, DriftDirection direction);
  void CountTicks();
  void GiveEndBoost() const;
  void LeaveDrift();

  bool driftEndBoostEnabled = true;
  Template<> driftEndBoostPrefab;
  float driftBoost = 3500;
  float driftBoostMultiplier = 1;
  float driftEndBoostDurationPerTick = 0.1f;

  Ref<VehicleController> vehicle;
  FloatStatMultiplier driftSideDampingMultiplier{0.6f};
  FloatStatMultiplier driftSteer{0.8f};
  DriftDirection driftDirection = DriftDirection::NONE;
  /// Runs faster with the speed, and fades the push in.
  float driftTimer = 0;
  float driftTickTimer = 0;
  int driftEndBoostTicks = 0;
};

}  // namespace game
