/*
 * Turns input into a byte of controls on the owner's machine and applies it to the vehicle and
 * hero; other peers receive the byte and apply it through the same method. Steering is the
 * exception: it is worked out again each frame, because automatic steering depends on where the
 * car is. The byte is marked for sending while it differs from the last one written. Automatic
 * driving aims at a point ahead on the road's spline.
 */
#include "racing/controls/player_vehicle_controller.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "modes/hero/hero.h"
#include "modes/racing/racing_game_mode.h"
#include "racing/controls/control_switch.h"
#include "racing/controls/move_out.h"
#include "racing/controls/steering_strip.h"
#include "racing/vehicle/road_lookup.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;
using Scheme = ControlSwitch::ControlSceheme;

constexpr float kSkillBoost = 1.5f;
constexpr float kLeastThrottle = 0.1f;
constexpr float kSteerDeadZone = 0.05f;
/// Up to this speed the look-ahead grows, from a share of the full one at a standstill.
constexpr float kFullLookAheadSpeed = 50;
// Added to the pace, so that a stationary car still aims at a point ahead of itself rather than at
// its own projection on the road.
constexpr float kStandingLookAhead = 0.2f;

/// How far from the middle a finger on the strip must be to steer.
constexpr float kStripDeadZone = 0.3f;

/// The strip's axis, where a finger on it steers; none when the scene has no strip.
std::optional<float> ShowSteeringStrip() {
  // Looked up on each call, and the indicator is moved along with the reading, so the strip shows
  // the position that steers.
  if (const Ref<SteeringStrip> strip = FindComponent<SteeringStrip>()) {
    const float position = Input::Get().Virtual().Axis(SteeringStrip::kAxis);
    strip->UpdateIndicatorPosition(position);
    return position;
  }
  *ControlSwitch::controlSceheme = Scheme::LeftRight;
  log::Info("SteeringStrip not found in the scene. Falling back to LeftRight ");
  return std::nullopt;
}

bool WasUsed(std::string_view button, Key key) {
  // An on-screen button counts when let go, a key when it goes down.
  return Input::Get().Virtual().WasReleased(button) || Input::Get().WasPressed(key);
}

}  // namespace

void PlayerVehicleController::Describe(Schema<PlayerVehicleController>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("autoThrottle", &PlayerVehicleController::autoThrottle);
  schema.Field("autoSteerProjectionDistance",
               &PlayerVehicleController::autoSteerProjectionDistance);
}

void PlayerVehicleController::OnCreate() {
  // The byte is not sent again once written unless it changes, so a lost or reordered update could
  // leave a peer with stale controls.
  preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered;
  vehicle = GetComponent<VehicleController>();
}

void PlayerVehicleController::OnUpdate() {
  // A stunned car reads no input and keeps its last controls; nothing is marked for sending here
  // either.
  if (!vehicle || vehicle->IsStunned()) return;
  if (!IsLocalPlayer()) {
    // Auto steer is not in the byte, so a copy has to keep working it out for itself.
    ApplySteering();
    return;
  }

  std::uint8_t strip = 0;
  if (*ControlSwitch::controlSceheme == Scheme::SteeringStrip) {
    // If the scene has no strip, the call has switched the scheme to LeftRight, and 0 lies in the
    // dead zone, so the strip adds no steering this frame.
    const float position = ShowSteeringStrip().value_or(0);
    if (position < -kStripDeadZone) strip = ControlSteerLeft;
    if (position > kStripDeadZone) strip = ControlSteerRight;
  }
  if (carStats) RebuildStats();
  const std::uint8_t controls = ReadControls(strip);
  if (controls & (ControlSteerLeft | ControlSteerRight)) MoveOut::Touch();
  ApplyControls(controls);
  // Nonzero while any bit differs from the byte last written: 0x84 against 0x80 leaves 0x04.
  // Serialize brings the two level.
  networkBitsDirty = controls ^ sentControls;
}

// A race replaces the stats, modifiers and all. Anywhere else effects must go on changing them, so
// only their base values are set.
void PlayerVehicleController::RebuildStats() {
  const bool inRace = bool(RacingGameMode::Instance);
  const auto set = [inRace](FloatStat& stat, float value, bool hasSkill) {
    // Works from the stored car stats, not the vehicle's current ones, so repeating it each frame
    // does not compound the boost: 40 becomes 60 and stays 60.
    const float base = hasSkill ? value * kSkillBoost : value;
    if (inRace) {
      stat = base;
    } else {
      stat.baseValue = base;
    }
  };
  set(vehicle->maxSpeed, carStats->maxSpeed, driverSkillMaxSpeedBoost);
  set(vehicle->acceleration, carStats->acceleration, driverSkillAccelerationBoost);
  set(vehicle->wheelFriction, carStats->grip, driverSkillGripBoost);
}

std::uint8_t PlayerVehicleController::ReadSteering() const {
  const auto isHeld = [](std::string_view button, Key key) {
    // The turn buttons count only under LeftRight; the keys steer under any scheme.
    const bool hasButtons = *ControlSwitch::controlSceheme == Scheme::LeftRight;
    return Input::Get().IsHeld(key) || (hasButtons && Input::Get().Virtual().IsHeld(button));
  };
  std::uint8_t steering = 0;
  if (driverSkillLeftOverride || isHeld("LeftTurn", Key::Left)) steering |= ControlSteerLeft;
  if (driverSkillRightOverride || isHeld("RightTurn", Key::Right)) steering |= ControlSteerRight;
  return steering;
}

bool PlayerVehicleController::WantsThrottle(std::uint8_t steering) const {
  const Input& input = Input::Get();
  // Steering both ways at once is the gesture for braking: without the throttle bit, ApplyControls
  // applies the full brake.
  if (steering == (ControlSteerLeft | ControlSteerRight) || input.IsHeld(Key::Down)) return false;
  return input.TouchCount() > 0 || input.IsHeld(Key::Up) || autoThrottle > kLeastThrottle;
}

std::uint8_t PlayerVehicleController::ReadControls(std::uint8_t strip) const {
  // The strip's bits are merged before the throttle is decided, so a strip held left with the
  // right key down also counts as both ways.
  std::uint8_t controls = ReadSteering() | strip;
  if (WantsThrottle(controls)) controls |= ControlThrottle;
  if (Input::Get().TouchCount() == 0) controls |= ControlBrake;
  if (WasUsed("Action", Key::Space)) controls |= ControlAction;
  if (WasUsed("Ultimate", Key::U)) controls |= ControlUltimate;
  return controls;
}

void PlayerVehicleController::ApplyControls(std::uint8_t controls) {
  if (!vehicle) return;
  localControls = controls;
  ApplySteering();
  if (driveMode != DriveMode::FULL_AUTO_SLOW) {
    vehicle->throttle = controls & ControlThrottle ? 1 : 0;
    // The brake is the complement of the throttle, so outside FULL_AUTO_SLOW the car never coasts:
    // no throttle means full brake.
    vehicle->brake = 1 - vehicle->throttle;
  }
  // Runs for received bytes too, so a hero's powers are triggered on the other peers as well as on
  // the owner's.
  if (const Ref<Hero> hero = GetComponent<Hero>()) {
    if (controls & ControlAction) hero->UsePowerup();
    if (controls & ControlUltimate) hero->UseUltimate();
  }
}

void PlayerVehicleController::ApplySteering() {
  float steer = 0;
  if (localControls & ControlSteerLeft) steer -= 1;
  if (localControls & ControlSteerRight) steer += 1;
  // Both steering bits cancel to 0, which in ASSIST hands the wheel to the road follower just as
  // no steering does. FULL_AUTO_SLOW overrides the player's steering altogether.
  if (driveMode == DriveMode::FULL_AUTO_SLOW || (driveMode == DriveMode::ASSIST && steer == 0)) {
    steer = GetAutoDriveSteer();
  }
  // Small corrections from the road follower are dropped, which keeps the wheel still when the car
  // is nearly on course.
  vehicle->steer = std::abs(steer) < kSteerDeadZone ? 0 : steer;
}

void PlayerVehicleController::EnableAutoDrive(DriveMode mode) {
  // The line is looked up once and kept. Failing to find one returns before the mode changes.
  if (!roadSpline) roadSpline = FindDrivingLine();
  if (!roadSpline) return log::Error("Auto drive needs a road, and the scene has none");
  if (mode == driveMode) return;
  driveMode = mode;
  // Removing first leaves the multiplier of 3 on the steering force only in FULL_AUTO_SLOW,
  // whichever mode came before.
  vehicle->steerForce.RemoveModifier(autoDriveSteering);
  if (mode == DriveMode::FULL_AUTO_SLOW) vehicle->steerForce.AddModifier(autoDriveSteering);
}

float PlayerVehicleController::GetAutoDriveSteer() const {
  if (!roadSpline) return 0;
  const float pace = vehicle->currentSpeed / kFullLookAheadSpeed;
  // With the default distance of 50, a standing car looks 0.2 * 50 = 10 ahead, and one at speed 25
  // looks (0.5 + 0.2) * 50 = 35 ahead.
  const double lookAhead = autoSteerProjectionDistance * (pace > 1 ? 1 : pace + kStandingLookAhead);

  const RigidBody& body = *vehicle->body;
  const double here = roadSpline->ProjectFraction(body.Position());
  // Positions on the spline are fractions of its length, so the distance is divided by that
  // length: 35 on a road of 700 adds 0.05.
  const Vec3 toRoad =
      roadSpline->Evaluate(here + lookAhead / roadSpline->Length()).position - body.Position();
  const Vec3 nose = body.Rotation() * kForward;
  // Both angles are headings in the horizontal plane, measured from the z axis; slopes do not
  // affect the steering.
  const float angle = std::atan2(toRoad.x, toRoad.z) - std::atan2(nose.x, nose.z);
  // The difference may span nearly a full turn where headings wrap. For 3.1 and -3.1 it is 6.2,
  // which the remainder reduces to about -0.08, the short way round. Beyond one radian the
  // steering is at full lock.
  return std::clamp(std::remainder(angle, 2 * engine::kPi), -1.0f, 1.0f);
}

void PlayerVehicleController::Serialize(net::NetworkWriter& writer) {
  writer.Put<std::uint8_t>(localControls);
  // Remembered as the byte is written, so that OnUpdate compares new input with what has actually
  // gone out.
  sentControls = localControls;
}

void PlayerVehicleController::Deserialize(net::NetworkReader& reader, net::PlayerId) {
  // Stores the byte as well as applying it, and later frames steer this copy from the stored bits.
  ApplyControls(reader.Get<std::uint8_t>());
}

}  // namespace game
