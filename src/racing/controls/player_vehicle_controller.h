#pragma once

#include "framework/util/modifiable_stat.h"
#include "net/scene/network_component.h"

namespace game {

class VehicleController;

/// Drives a human's car. Its owner turns touches and keys into one byte of controls each frame, and
/// every peer applies that byte.
class PlayerVehicleController : public net::NetworkComponent {
 public:
  enum class DriveMode {
    MANUAL,
    /// Follows the road whenever the player does not steer.
    ASSIST,
    /// Follows the road, with the throttle and the brake left as they were.
    FULL_AUTO_SLOW,
  };

  /// What the garage has made of the car.
  struct CarStats {
    float maxSpeed = 0;
    float acceleration = 0;
    float grip = 0;
  };

  static constexpr std::uint8_t ControlSteerLeft = 0x04;
  static constexpr std::uint8_t ControlSteerRight = 0x08;
  /// Nothing touches the screen. It has no effect.
  static constexpr std::uint8_t ControlBrake = 0x10;
  static constexpr std::uint8_t ControlUltimate = 0x20;
  static constexpr std::uint8_t ControlAction = 0x40;
  static constexpr std::uint8_t ControlThrottle = 0x80;

  static void Describe(Schema<PlayerVehicleController>& schema);

  void OnCreate() override;
  void OnUpdate() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void ApplyControls(std::uint8_t controls);
  /// Without a road in the scene it stays `MANUAL`.
  void EnableAutoDrive(DriveMode mode);
  /// From -1 to 1: the angle, in radians, to a point of the road ahead.
  float GetAutoDriveSteer() const;

  std::uint8_t Controls() const { return localControls; }

  /// While set, these replace the car's three stats every frame, modifiers and all, in a race; out
  /// of one they set only the stats' base values. A tycoon race sets them from the garage car's.
  std::optional<CarStats> carStats;
  /// The throttle while nothing is touched or pressed.
  float autoThrottle = 0;
  float autoSteerProjectionDistance = 50;

  bool driverSkillLeftOverride = false;
  bool driverSkillRightOverride = false;
  bool driverSkillAccelerationBoost = false;
  bool driverSkillMaxSpeedBoost = false;
  bool driverSkillGripBoost = false;

 private:
  void RebuildStats();
  std::uint8_t ReadSteering() const;
  bool WantsThrottle(std::uint8_t steering) const;
  /// `strip`: the steering bits of a finger on the steering strip.
  std::uint8_t ReadControls(std::uint8_t strip) const;
  void ApplySteering();

  Ref<VehicleController> vehicle;
  Ref<Spline> roadSpline;
  DriveMode driveMode = DriveMode::MANUAL;
  FloatStatMultiplier autoDriveSteering{3};
  std::uint8_t localControls = 0;
  std::uint8_t sentControls = 0;
};

}  // namespace game
