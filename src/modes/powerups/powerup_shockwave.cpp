/*
 * Sends out one blast when the ability starts, in two passes. The first pass gathers the distinct
 * bodies and cars within the radius and tells the targets there that they were hit; the second
 * pushes the bodies and stuns the cars. The car's own body and controller are left out of both
 * lists.
 */
#include "modes/powerups/powerup_shockwave.h"

#include <set>

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "framework/assets/scriptable_event.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "modes/hazards/shockwave_target.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void PowerupShockwave::Describe(Schema<PowerupShockwave>& schema) {
  schema.Extends<Ability>();
  schema.Field("shockwave2in1Event", &PowerupShockwave::shockwave2in1Event);
}

void PowerupShockwave::StartEffect() {
  Ability::StartEffect();
  if (!vehicle || !vehicle->body) return;
  const Ref<RigidBody> own = vehicle->body;
  // The blast starts at the build effect if there is one, while targets are told the position of
  // the car's body.
  const Vec3 centre = buildEffectInstance ? buildEffectInstance->Position() : own->Position();

  std::vector<Ref<RigidBody>> bodies;
  std::vector<Ref<VehicleController>> vehicles;
  // A car with several colliders turns up once for each of them. Without this check, two colliders
  // would push it by 20 instead of 10 and stun it twice.
  const auto addOnce = [](auto& list, const auto& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
  };
  for (const Ref<Collider>& collider : engine::physics::OverlapSphere(centre, kRadius)) {
    if (!collider) continue;
    if (const Ref<RigidBody> body = collider->AttachedBody(); body && body != own) {
      addOnce(bodies, body);
      const Ref<VehicleController> hit = body->Object().Root().GetComponent<VehicleController>();
      if (hit && hit != vehicle) addOnce(vehicles, hit);
    }
    if (const Ref<ShockwaveTarget> target = collider->Object().GetComponent<ShockwaveTarget>()) {
      target->OnShockwaveHit(own->Position());
    }
  }
  for (const Ref<RigidBody>& body : bodies) {
    if (!body || body->IsKinematic() || body->Object().GetComponent<ShieldEffect>()) continue;
    const Vec3 away = body->Position() - centre;
    // A body exactly at the centre has no direction to be pushed in, and normalizing a zero vector
    // would give NaN.
    if (Length(away) > 0) body->AddForce(glm::normalize(away) * kPush, ForceMode::VelocityChange);
  }
  // Shields keep off the push, not the stun.
  for (const Ref<VehicleController>& hit : vehicles) {
    if (hit && hit->body) hit->body->Object().AddComponent<StunEffect>();
  }
  // Counts the bodies found, including shielded and kinematic ones that were not pushed, and only
  // on the peer that owns the car.
  if (OwnsVehicle() && bodies.size() >= 2 && shockwave2in1Event) shockwave2in1Event->Invoke();
}

}  // namespace game
