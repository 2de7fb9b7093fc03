/*
 * Turns hits on other cars into a charge and releases it as a `BoostEffect`. Each hit that counts
 * adds its impulse to the charge, lights the exhaust flames and restarts the delay. `OnUpdate`
 * runs the timers and calls `Fire` when the delay runs out.
 */
#include "racing/boosts/collision_boost.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "racing/boosts/boost_effect.h"
#include "racing/boosts/upgrade_factor.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

// Shorter than `BOOST_DELAY`, so the same car can be hit again and add to the charge before it
// fires.
constexpr float BODY_COOLDOWN = 1;
constexpr float BOOST_DELAY = 2;
constexpr float BOOST_COOLDOWN = 0.5f;
constexpr float BOOST_BASE_FORCE = 3000;
constexpr float MIN_BOOST_DURATION = 0.2f;
constexpr float MAX_BOOST_DURATION = 1;
constexpr float kImpulsePerLevel = 1000;
constexpr float kSecondsPerLevel = 0.05f;
constexpr float kFiringFlameSpeed = 5;

/// True in the frame in which a running timer runs out.
bool CountDown(float& timer) { return timer > 0 && (timer -= Time::Delta()) <= 0; }

}  // namespace

void CollisionBoost::Describe(Schema<CollisionBoost>& schema) {
  schema.Required("boostPrefab", &CollisionBoost::boostPrefab);
}

void CollisionBoost::OnStart() {
  vehicle = Object().GetComponentInParent<VehicleController>();
  flames = ExhaustFlames(*vehicle);
  collisionLayer = LayerNamed("Vehicle");
  boostForce = UpgradeFactor(*vehicle) * BOOST_BASE_FORCE;
  LogUpgrade(*vehicle, "collision boost", boostForce);
}

// A hit that fails here changes nothing, so scraping along the car that was hit last does not put
// off the boost.
bool CollisionBoost::Counts(const Collision& collision) const {
  return vehicle && vehicle->IsLocalHumanPlayer() && collision.body &&
         collision.body->Object().Layer() == collisionLayer && collision.body != previousHit &&
         Time::Now() > lastBoostTime + BOOST_COOLDOWN;
}

void CollisionBoost::OnCollisionEnter(const Collision& collision) {
  if (!Counts(collision)) return;
  previousHit = collision.body;
  clearPreviousHitTimer = BODY_COOLDOWN;
  applyBoostTimer = BOOST_DELAY;
  boostLevel += Length(collision.impulse) / kImpulsePerLevel;
  // Impulses of 5000 in all make level 5 and 0.25 s; the upper limit of 1 s is reached at level
  // 20.
  boostDuration = std::clamp(kSecondsPerLevel * boostLevel, MIN_BOOST_DURATION, MAX_BOOST_DURATION);

  // A boost can outlast the cooldown of 0.5 s, and its pending switch-off would put out the flames
  // of this new charge.
  flamesOut.Stop();
  flames.Clear();
  flames.SetShape(FlameSize(), 1);
  flames.SetBurning(true);
}

float CollisionBoost::FlameSize() const { return 2 * Clamp01(boostDuration + 0.1f); }

void CollisionBoost::OnUpdate() {
  if (CountDown(clearPreviousHitTimer)) previousHit = nullptr;
  if (CountDown(applyBoostTimer)) Fire();
}

void CollisionBoost::Fire() {
  // Only the level is reset: `boostDuration` is still needed for the flames and the spawned boost
  // below.
  boostLevel = 0;
  lastBoostTime = Time::Now();
  flames.SetShape(2 * FlameSize(), kFiringFlameSpeed);
  flamesOut = CallAfter(boostDuration, [this] { flames.SetBurning(false); });
  BoostEffect::Spawn(*vehicle, boostPrefab, [this](BoostEffect& boost) {
    boost.autoStartDuration = boostDuration;
    boost.autoStartForce = boostForce;
  });
}

}  // namespace game
