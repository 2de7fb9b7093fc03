#include "modes/powerups/powerup_mega.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "modes/effects/keep_upright.h"
#include "modes/effects/shield_effect.h"
#include "racing/collisions/collision_event_source.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// How long the giant, and a car that it has shoved, are still kept on their wheels: the giant
/// through its shrink, the car as it flies off.
constexpr float kAfterSeconds = 1.5f;

}  // namespace

void PowerupMega::Describe(Schema<PowerupMega>& schema) { schema.Extends<Ability>(); }

bool PowerupMega::ExtendsAnother() {
  bool extended = false;
  for (const Ref<PowerupMega>& other : vehicle->Object().GetComponentsInChildren<PowerupMega>()) {
    if (other.Get() == this || !other->IsEffectActive()) continue;
    other->SetEffectPhase(0);
    extended = true;
  }
  return extended;
}

void PowerupMega::StartEffect() {
  Ability::StartEffect();
  if (!vehicle || !vehicle->body) return;
  // A second mega gives the running one a full duration from now, and goes.
  if (ExtendsAnother()) {
    ReleaseSounds();
    Object().Destroy();
    return;
  }
  RigidBody& body = *vehicle->body;
  applied = true;
  bodyScale = BodyScale::Of(body.Object());
  scaleHandle = bodyScale->Add();
  bodyScale->TweenTo(scaleHandle, kGrowth, kScaleSeconds, Ease::OutBack);
  body.mass *= kMassFactor;
  shield = ShieldEffect::Create(body.Object(), vehicle->bodySyncTransform);
  if (const Ref<CollisionEventSource> contacts =
          body.Object().GetComponent<CollisionEventSource>()) {
    ListenWhileAlive(contacts->EventCollisionStay, &PowerupMega::NoteShoved);
  }
}

// The weight of a giant rolls the cars that it shoves, and itself as it rides onto them.
void PowerupMega::OnUpdate() {
  Ability::OnUpdate();
  if (applied && vehicle && vehicle->body) KeepUpright::For(*vehicle->body, kAfterSeconds);
}

void PowerupMega::NoteShoved(const Collision& contact) {
  if (!applied || !contact.body) return;
  const Ref<VehicleController> other =
      contact.body->Object().GetComponentInParent<VehicleController>();
  if (other && other != vehicle) KeepUpright::For(*contact.body, kAfterSeconds);
}

void PowerupMega::EndEffect() {
  Ability::EndEffect();
  if (!applied) return;
  applied = false;
  if (!bodyScale) return;
  // The ability may be gone before the shrink ends, so the rest hangs on the body itself.
  const Ref<RigidBody> body = vehicle->body;
  const Ref<ShieldEffect> ownShield = shield;
  const Ref<BodyScale> scale = bodyScale;
  const BodyScale::Handle handle = scaleHandle;
  bodyScale->TweenTo(handle, 1, kScaleSeconds, Ease::OutQuad, [body, ownShield, scale, handle] {
    if (ownShield) ownShield->DestroyComponent();
    if (body) body->mass /= kMassFactor;
    if (scale) scale->Remove(handle);
  });
}

void PowerupMega::OnDestroy() {
  if (!applied) return;
  applied = false;
  if (shield) shield->DestroyComponent();
  if (vehicle && vehicle->body) vehicle->body->mass /= kMassFactor;
  if (bodyScale) bodyScale->Remove(scaleHandle);
}

}  // namespace game
