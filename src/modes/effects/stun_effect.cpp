#include "modes/effects/stun_effect.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "modes/attachments/attachment_handler.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// The chassis of the car's look, or else its hull.
Ref<Renderer> ChassisRenderer(VehicleController& vehicle) {
  if (const Ref<AttachmentHandler> handler = vehicle.GetComponent<AttachmentHandler>()) {
    if (const Ref<SceneObject> chassis = handler->GetSlot("Chassis")) {
      if (const Ref<Renderer> renderer = chassis->GetComponentInChildren<Renderer>())
        return renderer;
    }
  }
  return vehicle.hull ? vehicle.hull->GetComponentInChildren<Renderer>() : nullptr;
}

}  // namespace

void StunEffect::Describe(Schema<StunEffect>& schema) {
  schema.Field("stunTime", &StunEffect::stunTime);
  schema.Field("color", &StunEffect::color);
}

void StunEffect::OnStart() {
  vehicle = Object().GetComponentInParent<VehicleController>();
  if (vehicle) vehicleRenderer = ChassisRenderer(*vehicle);
  ApplyStun(stunTime);
}

void StunEffect::ApplyStun(float duration) {
  if (duration <= 0) return;
  stunTime = duration;
  if (vehicle && !applied) {
    vehicle->enableEngine.AddModifier(disableEngine);
    vehicle->enableSteering.AddModifier(disableEngine);
    applied = true;
  }
  if (!vehicleRenderer) return;
  const Ref<Material> material = vehicleRenderer->OwnMaterial();
  tween::RewindAll(material);
  if (tween.IsAlive()) tween.Kill();
  if (!material->HasProperty(Material::kColor)) return;
  tween = tween::BlendTo(
              material, [](const Material& m) { return m.GetColor(); },
              [](Material& m, Color value) { m.SetColor(Material::kColor, value); }, color, 1)
              .KeepWhenComplete();
}

void StunEffect::OnUpdate() {
  if (stunTime <= 0) return;
  stunTime -= Time::Delta();
  if (stunTime <= 0) DestroyComponent();
}

void StunEffect::OnDestroy() {
  // Only its own share of the colour goes: a stun that still holds the car keeps it dark.
  if (tween.IsAlive()) {
    tween.Rewind().ClearCallbacks();
    tween.Kill();
  }
  if (vehicle && applied) {
    vehicle->enableEngine.RemoveModifier(disableEngine);
    vehicle->enableSteering.RemoveModifier(disableEngine);
  }
}

}  // namespace game
