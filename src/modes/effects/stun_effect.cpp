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
  tween = IsVeiled(*material) ? Veil(material) : Darken(material);
}

// A paint that has a colour of its own is repainted in the stun's. Most bodies keep the colours of
// their model, so the stun veils those in its colour instead, as far as its alpha says.
bool StunEffect::IsVeiled(const Material& material) {
  return !material.HasProperty(Material::kColor) || material.HasProperty(Material::kRepaintPaint);
}

engine::Tween StunEffect::Darken(const Ref<Material>& material) const {
  return tween::BlendTo(
             material, [](const Material& m) { return m.GetColor(); },
             [](Material& m, Color value) { m.SetColor(Material::kColor, value); }, color, 1)
      .KeepWhenComplete();
}

engine::Tween StunEffect::Veil(const Ref<Material>& material) const {
  if (!material->HasProperty(Material::kRepaintPaint)) {
    material->SetFloat(Material::kRepaint, 0);
    material->SetFloat(Material::kRepaintPaint, 0);
  }
  material->SetColor(Material::kColor, {color.r, color.g, color.b, 1});
  return tween::BlendTo(
             material, [](const Material& m) { return m.GetFloat(Material::kRepaintPaint); },
             [](Material& m, float cover) {
               m.SetFloat(Material::kRepaint, cover);
               m.SetFloat(Material::kRepaintPaint, cover);
             },
             color.a, 1)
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
