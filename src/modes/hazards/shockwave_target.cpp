/*
 * Handles what cars and shockwaves do to a level's props and grass, along with kill zones, holes
 * and the heavy-car effect. Props and grass share a pattern: a hit flattens them, at once or after
 * a delay that grows with distance, and OnUpdate later raises them again. Grass lends its bodies
 * extra drag and has to take back the same amount. Heavy changes how both react, so they look it
 * up on the car that touches them. Kill zones pick a respawn place and hand the car to the current
 * game mode.
 */
#include "modes/hazards/shockwave_target.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "modes/effects/shield_effect.h"
#include "modes/game_mode_base.h"
#include "online/items/vehicle_definition.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kPropSlowdown = 0.3f;
/// A knocked prop lies this deep: an absolute z scale, whatever its own.
constexpr float kFlatScale = 20;
constexpr float kPropFallPerMetre = 0.01f;
constexpr float kGrassFallPerMetre = 0.018f;
constexpr float kLowGrass = 0.4f;
constexpr float kLowestGrass = 0.05f;
constexpr float kForcedFlattenSpeed = 20;
// This has to stay above kLowestGrass: height is clamped at 0.05, so a lower threshold would never
// be reached and the forced flattening would not end.
constexpr float kForcedUntil = 0.06f;
/// About 316 m.
constexpr float kRespawnReachSquared = 100000;

bool IsShielded(const RigidBody& body) { return bool(body.Object().GetComponent<ShieldEffect>()); }

}  // namespace

void DestroyableLevelObject::Describe(Schema<DestroyableLevelObject>& schema) {
  schema.Field("destroyParticles", &DestroyableLevelObject::destroyParticles);
  schema.Field("fixDuration", &DestroyableLevelObject::fixDuration);
  schema.Field("fixDelay", &DestroyableLevelObject::fixDelay);
  schema.Readout("destroyed", &DestroyableLevelObject::IsDestroyed);
}

void DestroyableLevelObject::OnStart() { startScale = Object().LocalScale(); }

void DestroyableLevelObject::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) HitBy(*collision.collider);
}

void DestroyableLevelObject::OnTriggerEnter(Collider& other) { HitBy(other); }

void DestroyableLevelObject::HitBy(Collider& other) {
  const Ref<VehicleController> vehicle = other.Object().GetComponentInParent<VehicleController>();
  if (!vehicle || !vehicle->body) return;
  RigidBody& body = *vehicle->body;
  // Tested before DestroyObject sets the flag, so just the hit that knocks the prop over costs
  // speed. A shielded car keeps its speed, but the prop still falls.
  if (!destroyed && !IsShielded(body)) {
    const Ref<Heavy> heavy = body.Object().GetComponentInParent<Heavy>();
    // A car at 20 leaves at 14; with a Heavy multiplier of 0.5 the loss is 0.15 and it leaves at
    // 17.
    const float slowdown = kPropSlowdown * (heavy ? heavy->obstacleSlowdownMultiplier : 1);
    body.SetVelocity(body.Velocity() * (1 - slowdown));
  }
  DestroyObject();
}

void DestroyableLevelObject::DestroyObject() {
  // Hits on a fallen or rising prop change nothing, so they do not restart its repair timers.
  if (destroyed) return;
  if (destroyParticles) Instantiate(destroyParticles, Object().Position(), Object().Rotation());
  Object().SetLocalScale({startScale.x, startScale.y, kFlatScale});
  destroyed = true;
  fixDelayTimer = 0;
  fixTimer = 0;
}

void DestroyableLevelObject::OnUpdate() {
  if (!destroyed) return;
  fixDelayTimer += Time::Delta();
  if (fixDelayTimer < fixDelay) return;
  fixTimer += Time::Delta();
  // The prop's depth grows from nothing to its starting z scale, being half of it midway. A
  // fixDuration of 0 fails this test, so the division is not reached and the prop is restored at
  // once.
  if (fixTimer < fixDuration) {
    Object().SetLocalScale({startScale.x, startScale.y, startScale.z * fixTimer / fixDuration});
    return;
  }
  destroyed = false;
  Object().SetLocalScale(startScale);
}

void DestroyableLevelObject::OnShockwaveHit(Vec3 source) {
  // At 0.01 s per metre a prop 50 m away falls after 0.5 s, so the damage spreads outwards with
  // the wave.
  StartRoutine(DestroyAfter(Distance(source, Object().Position()) * kPropFallPerMetre));
}

Routine DestroyableLevelObject::DestroyAfter(float delay) {
  co_await Seconds(delay);
  DestroyObject();
}

void Grass::Describe(Schema<Grass>& schema) {
  schema.Field("velocityMultiplier", &Grass::velocityMultiplier);
  schema.Field("linearDrag", &Grass::linearDrag);
  schema.Field("angularDrag", &Grass::angularDrag);
  schema.Field("height", &Grass::height);
  schema.Field("hitParticles", &Grass::hitParticles);
}

void Grass::OnStart() {
  if (hitParticles) hitParticles->Stop();
}

void Grass::OnTriggerEnter(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  // A body with several colliders enters once for each of them; the search keeps its drag from
  // being added twice.
  if (!body || std::ranges::find(bodies, body) != bodies.end()) return;
  if (hitParticles && !hitParticles->IsEmitting()) {
    // The faster the car, the farther the bits fly.
    constexpr float kSpeedShare = 0.1f;
    hitParticles->Object().SetActive(true);
    hitParticles->speedMultiplier = Length(body->Velocity()) * kSpeedShare;
    hitParticles->Play();
  }
  // Grass that is already low, or that meets a shielded or heavy car, does not slow the newcomer.
  // It is forced down, and the next update also frees the bodies it was holding.
  if (height < kLowGrass || IsShielded(*body) || body->Object().GetComponentInParent<Heavy>()) {
    forceDown = true;
    return;
  }
  bodies.push_back(body);
  body->drag += linearDrag;
  body->angularDrag += angularDrag;
  body->SetVelocity(body->Velocity() * velocityMultiplier);
}

void Grass::OnTriggerExit(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  const auto found = std::ranges::find(bodies, body);
  // A body may be missing because it was never slowed, or because RemoveAllBodies has already
  // given its drag back. Subtracting again would leave it with too little.
  if (!body || found == bodies.end()) return;
  bodies.erase(found);
  body->drag -= linearDrag;
  body->angularDrag -= angularDrag;
}

void Grass::RemoveAllBodies() {
  for (const Ref<RigidBody>& body : bodies) {
    if (!body) continue;
    body->drag -= linearDrag;
    body->angularDrag -= angularDrag;
  }
  bodies.clear();
}

void Grass::OnUpdate() {
  // Destroyed bodies get no exit handling here, and left in the list they would hold the grass
  // down for good.
  std::erase_if(bodies, [](const Ref<RigidBody>& body) { return !body; });
  if (forceDown) {
    RemoveAllBodies();
    Flatten(kForcedFlattenSpeed);
  } else if (!bodies.empty()) {
    Flatten(FLATTEN_SPEED);
  } else if (height < 1 && downTimer > DOWN_TIME) {
    height = Clamp01(height + RECOVER_SPEED * Time::Delta());
    Object().SetLocalScale({1, height, 1});
  } else {
    downTimer += Time::Delta();
  }
}

void Grass::Flatten(float speed) {
  // At the forced speed of 20 and 60 frames a second, a frame takes off about 0.33, so full grass
  // is down in about three frames.
  height = std::clamp(height - speed * Time::Delta(), kLowestGrass, 1.0f);
  Object().SetLocalScale({1, height, 1});
  downTimer = 0;
  if (height < kForcedUntil) forceDown = false;
}

void Grass::OnShockwaveHit(Vec3 source) {
  // Grass 50 m away goes down after 0.9 s, later than a prop at the same distance.
  StartRoutine(ForceDownAfter(Distance(source, Object().Position()) * kGrassFallPerMetre));
}

Routine Grass::ForceDownAfter(float delay) {
  co_await Seconds(delay);
  forceDown = true;
}

void KillTrigger::Describe(Schema<KillTrigger>& schema) {
  schema.Field("respawns", &KillTrigger::respawns);
}

void KillTrigger::KillPlayer(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  if (!body) return;
  const Ref<VehicleController> vehicle = body->Object().GetComponentInParent<VehicleController>();
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  // A car already marked for destruction is skipped, so touching the trigger again does not kill
  // it twice.
  if (!vehicle || !vehicle->IsLocalPlayer() || !mode || vehicle->Object().IsDoomed()) return;
  Ref<SceneObject> spawnPoint = mode->GetRespawnPoint(vehicle->owner);
  // The mode's choice comes first, then the nearest listed place. If both are empty,
  // DestroyLocalPlayer falls back to the scene's own spawn place.
  if (!spawnPoint) spawnPoint = FindClosestRespawn(body->Position());
  mode->DestroyLocalPlayer(vehicle->owner, kUp, spawnPoint, true);
}

Ref<SceneObject> KillTrigger::FindClosestRespawn(Vec3 position) const {
  Ref<SceneObject> closest;
  // Starting at the limit rules out distant places: 300 m squares to 90000 and counts, 320 m to
  // 102400 and does not. The result is empty when none is near enough.
  float closestSquared = kRespawnReachSquared;
  for (const Ref<SceneObject>& respawn : respawns) {
    if (!respawn) continue;
    const Vec3 offset = respawn->Position() - position;
    const float squared = Dot(offset, offset);
    if (squared < closestSquared) {
      closest = respawn;
      closestSquared = squared;
    }
  }
  return closest;
}

void Hole::Describe(Schema<Hole>& /*schema*/) {}

void Hole::OnTriggerEnter(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  if (!body) return;
  constexpr float kFallingDrag = 0.9f;
  body->useGravity = true;
  // Without collisions the ground no longer holds the body, so gravity takes it down. The drags
  // are replaced, not added to.
  body->SetDetectCollisions(false);
  body->drag = kFallingDrag;
  body->angularDrag = kFallingDrag;
}

void Heavy::Describe(Schema<Heavy>& schema) {
  schema.Field("extraMassMultiplier", &Heavy::extraMassMultiplier);
}

void Heavy::OnStart() {
  const Ref<VehicleController> vehicle = Object().GetComponentInParent<VehicleController>();
  if (!vehicle) return;
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  const MatchInfo::Player record = mode ? mode->Match().FindPlayer(vehicle->owner) : nullptr;
  // Without a match record the car counts as level 1, and without a definition the amount is 1.
  const int level = record ? record->vehicleLevel : 1;
  const float amount =
      vehicle->definition ? vehicle->definition->upgradeAmountForLevel.Evaluate(level) : 1;
  // An amount of 1.2 turns an extraMassMultiplier of 0.5 into 0.6, so the mass is multiplied by
  // 1.6 below, while the obstacle slowdown drops to 0.3 of normal.
  extraMassMultiplier *= amount;
  obstacleSlowdownMultiplier = 1.5f - amount;
  log::Info("{} vehicle level: {} -> extra mass: {}, obstacle slowdown: {}",
            record ? record->name : vehicle->Object().Name(), level, extraMassMultiplier,
            obstacleSlowdownMultiplier);
  if (vehicle->body) vehicle->body->mass *= 1 + extraMassMultiplier;
}

void ExplodeCar::Describe(Schema<ExplodeCar>& /*schema*/) {}

void ExplodeCar::OnStart() {
  constexpr double kLifetime = 5;
  // The object removes itself after five seconds, so whoever spawns it need not keep track of it.
  Object().DestroyAfter(kLifetime);
}

}  // namespace game
