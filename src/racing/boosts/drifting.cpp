/*
 * Watches how the car moves in each physics step and decides whether it is drifting. While it
 * slides, `Slide` pushes it, changes its handling and collects ticks. When the slide is over, the
 * ticks become a boost, the match is told, and `LeaveDrift` resets the state. The same reset runs
 * when the component is disabled, but without a reward.
 */
#include "racing/boosts/drifting.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "framework/flow/game_controller.h"
#include "framework/text/script_localization.h"
#include "racing/boosts/boost_effect.h"
#include "racing/boosts/upgrade_factor.h"
#include "racing/match_context.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kLeastSpeed = 20;
/// Sideways over forward speed.
constexpr float kLeastSlide = 0.5f;
constexpr float kPushEndSpeed = 50;
/// At this speed `driftTimer` counts seconds.
constexpr float kTimerSpeed = 40;
/// The share of the push that goes along the nose rather than along the slide.
constexpr float kPushAlongNose = 0.7f;
constexpr float kFirstTickSeconds = 0.5f;
constexpr float kSecondsMorePerTick = 0.5f;
constexpr int kMostTicks = 4;

// Called from the second tick on, so the last case stands for the fourth.
std::string PraiseFor(int ticks) {
  if (ticks == 2) return ScriptLocalization::RaceScene::NiceDrift();
  if (ticks == 3) return ScriptLocalization::RaceScene::HugeDrift();
  return ScriptLocalization::RaceScene::InsaneDrift();
}

}  // namespace

void Drifting::Describe(Schema<Drifting>& schema) {
  schema.Field("driftingEnabled", &Drifting::driftingEnabled);
  schema.Field("driftEndBoostEnabled", &Drifting::driftEndBoostEnabled);
  schema.Field("driftEndBoostPrefab", &Drifting::driftEndBoostPrefab);
  schema.Field("driftBoost", &Drifting::driftBoost);
  schema.Field("driftEndBoostDurationPerTick", &Drifting::driftEndBoostDurationPerTick);
}

void Drifting::OnStart() {
  // Outside a race `vehicle` stays null, which keeps `OnPhysicsStep` idle.
  if (!GameController::IsRacing()) return;
  vehicle = GetComponent<VehicleController>();
  if (!driftEndBoostEnabled || !MatchContext::current) return;
  driftBoostMultiplier = UpgradeFactor(*vehicle);
  driftBoost /= 2;
  LogUpgrade(*vehicle, "drift boost", driftBoost);
}

void Drifting::OnPhysicsStep() {
  // Switching `driftingEnabled` off does not cut short a drift that is under way.
  if (!vehicle || !GameController::IsRacing() || !(driftingEnabled || IsDrifting())) return;

  const RigidBody& body = *vehicle->body;
  const float speed = Length(body.Velocity());
  if (speed > kLeastSpeed && !vehicle->IsColliding() && !vehicle->inAir) {
    const Vec3 heading = body.Velocity() / speed;
    // Turns the heading into the car's own space, where x is sideways and z is forward. With
    // `kLeastSlide` at 0.5, the car has to slide at more than about 27 degrees to its nose.
    const Vec3 local = glm::conjugate(body.Rotation()) * heading;
    if (std::abs(local.x) > kLeastSlide * std::abs(local.z)) {
      Slide(heading, speed, local.x > 0 ? DriftDirection::RIGHT_FRONT : DriftDirection::LEFT_FRONT);
      return;
    }
    // Steering on carries a drift from one bend into the next.
    if (std::abs(vehicle->steer) > 0.01f) return;
  }
  // The reward and the report read the ticks and `driftTimer`, so both must come before
  // `LeaveDrift` clears them.
  GiveEndBoost();
  if (IsDrifting() && vehicle->IsLocalPlayer() && MatchContext::current) {
    MatchContext::current->DriftEnded(*vehicle, driftTimer);
  }
  LeaveDrift();
}

void Drifting::Slide(Vec3 heading, float speed, DriftDirection direction) {
  RigidBody& body = *vehicle->body;
  // With a multiplier of 1, a `driftBoost` of 1750, a speed of 30 and a timer of 0.25, this is
  // 1750 * 0.4 * 0.5 = 350. The push is zero in a drift's first step, when the timer is 0, and
  // from speed 50 up.
  const float power = driftBoostMultiplier * driftBoost * Clamp01(1 - speed / kPushEndSpeed) *
                      Clamp01(2 * driftTimer);
  const Vec3 along = Lerp(heading, body.Rotation() * kForward, kPushAlongNose);
  body.AddForce(along * power * Time::Delta(), ForceMode::Acceleration);

  // Tested before `driftDirection` is set, so the modifiers are added once per drift, even if the
  // slide changes sides.
  if (!IsDrifting()) {
    vehicle->wheelSideDamping.AddModifier(driftSideDampingMultiplier);
    vehicle->steerForce.AddModifier(driftSteer);
  }
  driftDirection = direction;
  driftTimer += speed * Time::Delta() / kTimerSpeed;
  if (driftEndBoostTicks < kMostTicks) CountTicks();
}

// The waits are 0.5, 1, 1.5 and 2 s, so the ticks fall after 0.5, 1.5, 3 and 5 s of sliding. Time
// spent only steering between two bends does not count.
void Drifting::CountTicks() {
  driftTickTimer += Time::Delta();
  const float due =
      kFirstTickSeconds + kSecondsMorePerTick * static_cast<float>(driftEndBoostTicks);
  if (driftTickTimer < due) return;
  // Keeps the remainder, so that a late step does not delay the next tick.
  driftTickTimer -= due;
  ++driftEndBoostTicks;
  if (driftEndBoostTicks > 1 && vehicle->IsLocalHumanPlayer() && MatchContext::current) {
    MatchContext::current->ShowMessage(PraiseFor(driftEndBoostTicks), 1);
  }
}

void Drifting::GiveEndBoost() const {
  if (driftEndBoostTicks == 0 || !driftEndBoostEnabled || !driftEndBoostPrefab) return;
  if (!vehicle->IsLocalPlayer()) return;
  BoostEffect::Spawn(*vehicle, driftEndBoostPrefab, [this](BoostEffect& boost) {
    // Replaces the prefab's duration. Four ticks at 0.1 s and a multiplier of 1.5 give 0.6 s.
    boost.autoStartDuration = driftBoostMultiplier * driftEndBoostDurationPerTick *
                              static_cast<float>(driftEndBoostTicks);
  });
}

void Drifting::LeaveDrift() {
  // Lets the method be called at any time: modifiers are removed only if `Slide` added them.
  if (!IsDrifting()) return;
  if (vehicle) {
    vehicle->wheelSideDamping.RemoveModifier(driftSideDampingMultiplier);
    vehicle->steerForce.RemoveModifier(driftSteer);
  }
  driftDirection = DriftDirection::NONE;
  driftEndBoostTicks = 0;
  driftTickTimer = driftTimer = 0;
}

}  // namespace game
