/*
 * Casts a fan of three rays ahead of the car on each frame of the active effect and freezes the
 * bodies tagged as players that they meet. OnStart has to resolve the vehicle layer before the
 * first cast, because the mask decides what the rays can hit. What lasts between frames is
 * hitPlayers: each frozen body's id goes in and none is taken out here, so one instance freezes a
 * car once however long the beam stays on it.
 */
#include "modes/powerups/powerup_freeze.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "modes/effects/freeze_effect.h"
#include "modes/powerups/powerup_util.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kBeamStart = 3;
constexpr float kBeamLength = 20;
constexpr float kBeamSpread = 20;

}  // namespace

void PowerupFreeze::Describe(Schema<PowerupFreeze>& schema) {
  schema.Extends<Ability>();
  schema.Field("freezeParticles", &PowerupFreeze::freezeParticles);
  schema.Field("freezeCube", &PowerupFreeze::freezeCube);
}

void PowerupFreeze::OnStart() { vehicleLayerMask = LayerMask::Of(LayerNamed("Vehicle")); }

void PowerupFreeze::StartEffect() {
  Ability::StartEffect();
  if (vehicle) PlayParticlesFor(freezeParticles, vehicle->fxRootRear, effectDuration);
}

void PowerupFreeze::OnUpdate() {
  Ability::OnUpdate();
  if (IsEffectActive()) CastBeam();
}

// Each peer freezes what its own rays meet.
void PowerupFreeze::CastBeam() {
  if (!vehicle || !vehicle->body) return;
  const RigidBody& own = *vehicle->body;
  // Measured from the centre of mass, the middle ray covers the stretch from 3 to 23 units ahead.
  const Vec3 forward = own.Rotation() * kForward;
  // From the middle of the car, not from the pivot at its floor, so that the rays meet cars.
  const Vec3 origin = own.WorldCenterOfMass() + forward * kBeamStart;
  for (const float turn : {-kBeamSpread, 0.0f, kBeamSpread}) {
    // The turn is applied on the left of forward, so the fan opens about the world's vertical axis
    // even when the car is tilted.
    const Vec3 direction = FromEuler({0, turn, 0}) * forward;
    for (const engine::RaycastHit& hit :
         engine::physics::RaycastAll(origin, direction, kBeamLength, vehicleLayerMask)) {
      if (!hit.collider || hit.collider->Object().Tag() != "Player") continue;
      const Ref<RigidBody> body = hit.collider->Object().GetComponent<RigidBody>();
      // Two rays can meet the same body in one frame, and the id stored after the first hit makes
      // the second skip it.
      if (!body || body == vehicle->body || hitPlayers.contains(body.Id())) continue;
      FreezeEffect::Create(body->Object(), freezeCube);
      hitPlayers.insert(body.Id());
    }
  }
}

}  // namespace game
