/*
 * Checks every 0.2 s or so whether another car is close ahead, and moves the strength one step up
 * or down. The first step up adds a modifier to the car's top speed, and the last step down
 * removes it. In between, `Apply` sets the modifier and the particle rate from the current step.
 */
#include "racing/boosts/slipstream.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "platform/storage/settings.h"
#include "racing/boosts/upgrade_factor.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float INTERVAL = 0.2f;
// With `INTERVAL` this makes about a second from nothing to full strength, and as long back.
constexpr int kStepsToFull = 5;
constexpr int kHighestDebugLevel = 6;
/// More than any car reaches from its origin.
constexpr float kCarReach = 3;

/// A cheap test that spares most sweeps, each of which has to get past the road's triangles.
bool HasCompanyAhead(const RigidBody& body, float distance) {
  const Vec3 heading = Normalized(body.Velocity());
  // The box spans `kCarReach` behind the car's origin to `kCarReach` beyond `distance`: for 20 it
  // is centred 10 ahead with a half length of 13, so from -3 to 23. It also finds the car's own
  // colliders, which are sorted out below.
  const auto nearby = engine::physics::OverlapBox(
      body.Position() + heading * (distance / 2), Vec3(kCarReach) + kForward * (distance / 2),
      LookRotation(heading), LayerMask::Of(body.Object().Layer()), engine::Triggers::Ignore);
  return std::ranges::any_of(
      nearby, [&](const Ref<Collider>& other) { return other->AttachedBody() != &body; });
}

}  // namespace

void Slipstream::Describe(Schema<Slipstream>& schema) {
  schema.Field("maxPower", &Slipstream::maxPower);
  schema.Field("maxDistance", &Slipstream::maxDistance);
  schema.Field("minVelocity", &Slipstream::minVelocity);
  schema.Field("effectPrefab", &Slipstream::effectPrefab);
  schema.Readout("strength", &Slipstream::Strength);
}

void Slipstream::OnStart() {
  vehicle = GetComponent<VehicleController>();
  if (effectPrefab) {
    effect = Instantiate(effectPrefab, vehicle->bodySyncTransform);
    effect->Stop();
    // Kept as the rate at full strength, since `Apply` overwrites `rate`.
    effectStartEmissionRate = effect->rate;
  }
  hasDebugKeys = platform::Settings::Get().IsDebug();
  upgradeMultiplier = UpgradeFactor(*vehicle);
  LogUpgrade(*vehicle, "slipstream power", upgradeMultiplier);
}

void Slipstream::OnUpdate() {
  if (hasDebugKeys) ReadDebugKeys();
  timer += Time::Delta();
  if (timer <= INTERVAL) return;
  timer = 0;
  if (IsBehindAnotherCar()) {
    Build();
  } else if (steps > 0) {
    Fade();
  }
}

float Slipstream::Strength() const { return static_cast<float>(steps) / kStepsToFull; }

void Slipstream::ReadDebugKeys() {
  for (int level = 1; level <= kHighestDebugLevel; ++level) {
    // Relies on the digit keys having consecutive values from `Digit0`.
    const auto key = static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + level);
    if (!engine::Input::Get().WasPressed(key)) continue;
    upgradeMultiplier = UpgradeFactor(*vehicle, level);
    log::Info("Multiplier: {}", ToText(upgradeMultiplier));
  }
}

bool Slipstream::IsBehindAnotherCar() const {
  RigidBody& body = *vehicle->body;
  // The speed test comes first, so with a `minVelocity` of zero or more a car at rest never has
  // its zero velocity normalised.
  if (Length(body.Velocity()) <= minVelocity || !HasCompanyAhead(body, maxDistance)) return false;
  // The nearest car ahead first, then anything else only as far as that car, which spares most of
  // the road. As with the company ahead, a car is found by its colliders on this car's layer.
  const int layer = body.Object().Layer();
  const auto isCar = [&](const engine::RaycastHit& hit) {
    return hit.body && hit.body->Object().Layer() == layer;
  };
  const LayerMask cars = LayerMask::Of(layer);
  const auto car =
      engine::physics::Sweep(body, body.Velocity(), maxDistance, engine::Triggers::Ignore, cars);
  if (!car || !isCar(*car)) return false;
  const auto nearer =
      engine::physics::Sweep(body, body.Velocity(), car->distance, engine::Triggers::Ignore, ~cars);
  // A collider outside the car layer can still belong to a car's body, so such a hit does not
  // count as an obstacle.
  return !nearer || isCar(*nearer);
}

void Slipstream::Build() {
  // Only the step up from zero adds the modifier, which pairs with the removal in `Fade` at zero.
  if (steps == 0) {
    vehicle->maxSpeed.AddModifier(slipstream);
    if (effect) effect->Play();
  }
  steps = std::min(steps + 1, kStepsToFull);
  Apply(upgradeMultiplier);
}

// Needs `steps` above zero, which `OnUpdate` checks. The upgrade counts only while building: with
// a `maxPower` of 0.1 and an upgrade of 1.5, full strength gives 1.15, and the first step down
// gives 1 + 0.8 * 0.1 = 1.08.
void Slipstream::Fade() {
  --steps;
  Apply(1);
  if (steps > 0) return;
  vehicle->maxSpeed.RemoveModifier(slipstream);
  if (effect) effect->Stop();
}

void Slipstream::Apply(float factor) {
  slipstream.modifier = 1 + factor * Strength() * maxPower;
  if (effect) effect->rate = effectStartEmissionRate * Strength();
}

}  // namespace game
