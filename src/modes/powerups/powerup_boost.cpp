/*
 * Changes a car's speed, handling, mass and look for the length of an ability, then takes it all
 * back. StartEffect applies the changes and keeps hold of what it spawns, and Undo reverses them
 * from either EndEffect or OnDestroy, guarded by one flag. A change added to StartEffect therefore
 * needs its reverse in Undo. EndEffect also links the portals found in the build and end effects,
 * if both have one.
 */
#include "modes/powerups/powerup_boost.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/effects/shield_effect.h"
#include "modes/portals/portal.h"
#include "modes/powerups/powerup_util.h"
#include "racing/cameras/camera_see_through_target.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

// Prefers the renderer of whatever is fitted in the chassis slot and falls back to the car's own,
// which may also be null.
Ref<MeshRenderer> FindChassisRenderer(const VehicleController& vehicle) {
  if (const Ref<AttachmentHandler> handler = vehicle.GetComponent<AttachmentHandler>()) {
    if (const Ref<SceneObject> chassis = handler->GetSlot("Chassis")) {
      if (const Ref<MeshRenderer> renderer = chassis->GetComponentInChildren<MeshRenderer>()) {
        return renderer;
      }
    }
  }
  return vehicle.bodyRenderer;
}

Ref<CameraSeeThroughTarget> SeeThroughOf(VehicleController& vehicle) {
  return vehicle.Object().GetComponentInChildren<CameraSeeThroughTarget>();
}

}  // namespace

void PowerupBoost::Describe(Schema<PowerupBoost>& schema) {
  schema.Extends<Ability>();
  schema.Field("attachObject", &PowerupBoost::attachObject);
  schema.Field("attachObjectSlot", &PowerupBoost::attachObjectSlot);
  schema.Field("boostParticles", &PowerupBoost::boostParticles);
  schema.Field("captureCollider", &PowerupBoost::captureCollider);
  schema.Field("impulse", &PowerupBoost::impulse);
  schema.Field("accelerationMultiplier", &PowerupBoost::accelerationMultiplier);
  schema.Field("speedMultiplier", &PowerupBoost::speedMultiplier);
  schema.Field("downforce", &PowerupBoost::downforce);
  schema.Field("massMultiplier", &PowerupBoost::massMultiplier);
  schema.Field("tiltBalancingForce", &PowerupBoost::tiltBalancingForce);
  schema.Field("shielded", &PowerupBoost::shielded);
  schema.Field("vehicleLayer", &PowerupBoost::vehicleLayer);
  schema.Field("vehicleMaterial", &PowerupBoost::vehicleMaterial);
  schema.Field("disableSeeThrough", &PowerupBoost::disableSeeThrough);
}

void PowerupBoost::StartEffect() {
  Ability::StartEffect();
  if (!vehicle || !vehicle->body) return;
  RigidBody& body = *vehicle->body;
  SceneObject& bodyObject = body.Object();
  // Set only once a vehicle and body are known, so Undo never reverses changes that were not made.
  applied = true;

  vehicle->maxSpeed.AddModifier(speedMultiplier);
  vehicle->acceleration.AddModifier(accelerationMultiplier);
  Vec3 ahead = bodyObject.Forward();
  // The push is kept level, so a car pointing up a ramp is not thrown into the air. One pointing
  // straight up has no level heading left and gets no push.
  ahead.y = 0;
  if (Length(ahead) > 0) body.AddForce(glm::normalize(ahead) * impulse, ForceMode::VelocityChange);
  // A negative layer leaves the car on the one it has.
  if (vehicleLayer >= 0) bodyObject.SetLayer(vehicleLayer);
  vehicle->downforce += downforce;
  body.mass *= massMultiplier;
  if (shielded) shield = ShieldEffect::Create(bodyObject, vehicle->bodySyncTransform);
  if (captureCollider) {
    captureColliderInstance = Instantiate(captureCollider, &bodyObject);
    captureColliderInstance->SetActive(true);
  }
  PlayParticlesFor(boostParticles, vehicle->bodySyncTransform, effectDuration);
  if (vehicleMaterial) {
    chassisRenderer = FindChassisRenderer(*vehicle);
    if (chassisRenderer) FadeOut(*chassisRenderer);
  }
  if (attachObject) {
    objectInstance = Instantiate(attachObject);
    objectInstance->SetActive(true);
    if (const Ref<AttachmentHandler> handler = vehicle->GetComponent<AttachmentHandler>()) {
      handler->AttachObjectToSlot(*objectInstance, attachObjectSlot);
    }
  }
  if (disableSeeThrough && vehicle->IsLocalHumanPlayer()) {
    if (const Ref<CameraSeeThroughTarget> seeThrough = SeeThroughOf(*vehicle)) {
      seeThrough->OnTargetVisible();
    }
  }
  vehicle->tiltBalancingForce += tiltBalancingForce;
}

void PowerupBoost::FadeOut(MeshRenderer& chassis) const {
  ShowWheels(false);
  // Must be saved before the swap below, since Undo puts it back.
  const_cast<PowerupBoost*>(this)->oldVehicleMaterial = chassis.GetMaterial();
  chassis.SetMaterial(vehicleMaterial);
  // Fetched after the swap, so that the fade works on the new material.
  const Ref<Material> own = chassis.OwnMaterial();
  own->SetColor(Material::kColor, {1, 1, 1, 1});
  // The cubic ease keeps the car visible for most of the effect: halfway through, alpha is still 1
  // - 0.125 = 0.875, and it reaches 0 at the end.
  tween::To(
      own, [](const Material& m) { return m.GetColor(); },
      [](Material& m, Color value) { m.SetColor(Material::kColor, value); }, Color{1, 1, 1, 0},
      effectDuration)
      .Ease(Ease::InCubic);
}

void PowerupBoost::ShowWheels(bool visible) const {
  for (const VehicleController::Wheel& wheel : vehicle->wheels) {
    if (wheel.mesh) wheel.mesh->SetActive(visible);
  }
}

// Portals are linked here and not in Undo, so an ability destroyed early restores the car without
// opening a way through.
void PowerupBoost::EndEffect() {
  Ability::EndEffect();
  Undo();
  LinkPortals();
}

void PowerupBoost::OnDestroy() { Undo(); }

void PowerupBoost::Undo() {
  // EndEffect and OnDestroy can both get here. Without the flag a mass of 1000 doubled to 2000
  // would be halved twice and end at 500.
  if (!applied) return;
  applied = false;
  if (objectInstance) objectInstance->Destroy();
  if (vehicle && disableSeeThrough && vehicle->IsLocalHumanPlayer()) {
    if (const Ref<CameraSeeThroughTarget> seeThrough = SeeThroughOf(*vehicle)) {
      seeThrough->OnTargetHidden();
    }
  }
  if (shield) shield->DestroyComponent();
  if (captureColliderInstance) captureColliderInstance->Destroy();
  // The spawned objects above are removed even if the car is gone; the rest needs the car.
  if (!vehicle) return;
  vehicle->tiltBalancingForce -= tiltBalancingForce;
  // The same modifier values that StartEffect added are passed back, so they must not change while
  // the effect runs.
  vehicle->maxSpeed.RemoveModifier(speedMultiplier);
  vehicle->acceleration.RemoveModifier(accelerationMultiplier);
  vehicle->downforce -= downforce;
  if (vehicle->body) {
    vehicle->body->mass /= massMultiplier;
    if (vehicleLayer >= 0) vehicle->body->Object().SetLayer(LayerNamed("Vehicle"));
  }
  if (vehicleMaterial && chassisRenderer) {
    ShowWheels(true);
    // The fade may still be running if the effect ends early. It is stopped before the old
    // material returns, while the renderer still gives the faded one.
    tween::KillAll(chassisRenderer->OwnMaterial());
    chassisRenderer->SetMaterial(oldVehicleMaterial);
  }
}

// The owner holds both portals, which tell the others of their link themselves.
void PowerupBoost::LinkPortals() const {
  // Boosts that lack either effect instance, or a portal in one, have nothing to link.
  if (!buildEffectInstance || !endEffectInstance) return;
  const Ref<Portal> entry = buildEffectInstance->GetComponentInChildren<Portal>();
  const Ref<Portal> exit = endEffectInstance->GetComponentInChildren<Portal>();
  if (!entry || !exit) return;
  entry->LinkTo(*exit);
  exit->LinkTo(*entry);
  // The car is announced to the exit, so that its first entry there does not send it back to the
  // start.
  if (vehicle && vehicle->body) exit->AddIncomingBody(*vehicle->body);
}

}  // namespace game
