/*
 * Create only gathers what the freeze needs. OnStart applies the ice and the speed modifier,
 * OnUpdate counts down, and OnDestroy takes both off again, also when the component is destroyed
 * before its time.
 */
#include "modes/effects/freeze_effect.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void FreezeEffect::Describe(Schema<FreezeEffect>& /*schema*/) {}

Ref<FreezeEffect> FreezeEffect::Create(SceneObject& target, Template<> effectPrefab) {
  const Ref<FreezeEffect> freeze = target.AddComponent<FreezeEffect>();
  freeze->effectPrefab = effectPrefab;
  freeze->body = target.GetComponent<RigidBody>();
  freeze->vehicle = target.GetComponentInParent<VehicleController>();
  freeze->timer = FREEZE_DURATION;
  return freeze;
}

void FreezeEffect::OnStart() {
  if (effectPrefab && vehicle && vehicle->bodySyncTransform) {
    effect = Instantiate(effectPrefab, vehicle->bodySyncTransform);
  }
  if (vehicle) {
    vehicle->maxSpeed.AddModifier(freezeSpeedModifier);
    applied = true;
  }
  if (body) body->Sleep();
}

void FreezeEffect::OnUpdate() {
  if (!body) return;
  // Repeated each frame, since a contact or a force can wake a sleeping body.
  body->Sleep();
  timer -= Time::Delta();
  if (timer <= 0) DestroyComponent();
}

void FreezeEffect::OnDestroy() {
  if (effect) effect->Destroy();
  // Without OnStart having run there is no modifier to take off.
  if (vehicle && applied) vehicle->maxSpeed.RemoveModifier(freezeSpeedModifier);
}

}  // namespace game
