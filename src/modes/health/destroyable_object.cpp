/*
 * Wears down armour and then health, shows both on bars over the object, and brings it back whole
 * after a knock-out. Damage enters at TakeDamage, which on the local player's peer turns zero
 * health into a knock-out; OnPhysicsStep then counts down the knock-out or the ordinary repair
 * delay, and ends in OnRepairedFromKO or OnHealthFull. Changes to be sent gather as bits in
 * networkBitsDirty, Serialize writes the values those bits name, and Deserialize replays them
 * through the same knock-out and repair methods. A missing bar, hull or explosion prefab is
 * allowed for.
 */
#include "modes/health/destroyable_object.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "modes/abilities/owner_check.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "net/session/network.h"
#include "online/floaters/floater.h"
#include "online/floaters/floater_renderer.h"

namespace game {
namespace {

constexpr Color kRivalBar{225 / 255.0f, 31 / 255.0f, 57 / 255.0f, 1};
constexpr Color kWarning{1, 0, 0, 1};
constexpr Color kFlash{1, 1, 1, 1};
constexpr float kBarSeconds = 0.1f;
constexpr float kKnockUp = 10;
constexpr double kExplosionLifetime = 4;
/// From the point over the roof where the driver's name stands 16 pixels up: the health bar and
/// the spanner of a knock-out 24 pixels under the name, and the armour 8 under the health.
constexpr Vec2 kArmorScreenOffset{0, -16};
constexpr Vec2 kHealthScreenOffset{0, -8};
constexpr Vec2 kRepairScreenOffset{0, -8};

// The renderer shows a floater whenever its car is on screen, so what is hidden is what it holds.
void SetShown(const Ref<FloaterImage>& floater, bool shown) {
  // A floater without children has nothing to switch and is left as it is.
  if (floater && floater->Object().ChildCount() > 0) floater->Object().Child(0).SetActive(shown);
}

void Fill(const Ref<FloaterImage>& floater, float value) {
  if (floater && floater->image) floater->image->fillAmount = value;
}

void ShakeMainCamera(float strength) {
  constexpr float kSeconds = 0.5f;
  if (const Ref<Camera> camera = engine::Camera::Main()) {
    tween::ShakeRotation(&camera->Object(), strength, kSeconds);
  }
}

}  // namespace

void DestroyableObject::Describe(Schema<DestroyableObject>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("health", &DestroyableObject::health);
  schema.Field("maxHealth", &DestroyableObject::maxHealth);
  schema.Field("armor", &DestroyableObject::armor);
  schema.Field("maxArmor", &DestroyableObject::maxArmor);
  schema.Field("repairSpeed", &DestroyableObject::repairSpeed);
  schema.Field("repairDelay", &DestroyableObject::repairDelay);
  schema.Field("repairDelayKO", &DestroyableObject::repairDelayKO);
  schema.Field("healthFloaterPrefab", &DestroyableObject::healthFloaterPrefab);
  schema.Field("armorFloaterPrefab", &DestroyableObject::armorFloaterPrefab);
  schema.Field("repairIconFloaterPrefab", &DestroyableObject::repairIconFloaterPrefab);
  schema.Field("hull", &DestroyableObject::hull);
  schema.Field("destroyedHull", &DestroyableObject::destroyedHull);
  schema.Field("explosionPrefab", &DestroyableObject::explosionPrefab);
  schema.Readout("knockedOut", &DestroyableObject::IsKnockedOut);
  schema.Readout("warning", &DestroyableObject::IsWarningShown);
}

bool DestroyableObject::IsPlayer() const { return owner == *net::Network::playerId; }

void DestroyableObject::OnStart() {
  // Without a hull the bars stand on the object itself.
  const Ref<SceneObject> target = hull ? hull : Ref<SceneObject>(&Object());
  // From the roof, as the driver's name is, and under the name.
  const float height = FloaterRenderer::HeightOnTop(*target, *target);
  barsHeight = height;
  const auto add = [&](const Template<>& prefab, Vec2 screenOffset) -> Ref<FloaterImage> {
    if (!prefab) return nullptr;
    return FloaterRenderer::AddFloater<FloaterImage>(prefab, target, kUp * height, screenOffset);
  };
  healthFloater = add(healthFloaterPrefab, kHealthScreenOffset);
  armorFloater = add(armorFloaterPrefab, kArmorScreenOffset);
  repairIconFloater = add(repairIconFloaterPrefab, kRepairScreenOffset);
  Fill(healthFloater, 1);
  Fill(armorFloater, 1);
  if (healthFloater && healthFloater->image && !IsPlayer()) healthFloater->image->color = kRivalBar;
  // Read after the rival colour is set, so that flashes and the end of the red pulse return to
  // that colour and not to the prefab's.
  if (healthFloater && healthFloater->image) healthBarColor = healthFloater->image->color;
  if (armorFloater && armorFloater->image) armorBarColor = armorFloater->image->color;
  // With the defaults, 100 health of 100 and no armour, both bars begin hidden.
  RefreshBars();
  SetShown(repairIconFloater, false);
}

void DestroyableObject::LiftBars(float metres) const {
  for (const Ref<FloaterImage>& bar : {healthFloater, armorFloater, repairIconFloater}) {
    // Set from the bare roof's height and not added to the present offset, so calling this again
    // each frame does not make the bars climb.
    if (bar) bar->worldOffset.y = barsHeight + metres;
  }
}

void DestroyableObject::RefreshBars() const {
  SetShown(healthFloater, ShowHealth());
  SetShown(armorFloater, armor > 0);
}

// A flash that a new hit cuts short starts again from the bar's own colour, so that none is left
// half white; the red pulse of low health, stopped with it, is started again by the hit.
void DestroyableObject::AnimateBar(const Ref<FloaterImage>& bar, float fill, float punch,
                                   Color color) const {
  if (!bar || !bar->image) return;
  const Ref<SceneObject> object = &bar->Object();
  // Completing an earlier punch first brings the bar back to its resting scale, from which the
  // next one starts.
  tween::CompleteAll(object);
  tween::PunchScale(object, Vec3{punch}, 0.5f);
  const Ref<Image> image = bar->image;
  tween::KillAll(image);
  image->color = color;
  tween::To(image, &Image::color, kFlash, kBarSeconds).Yoyo(2);
  // The fill sets out from where the stopped tween left it, so quick hits slide on without a jump.
  tween::To(image, &Image::fillAmount, fill, kBarSeconds);
}

void DestroyableObject::TakeDamage(float damage) {
  // Health stays at zero through a knock-out, so hits during it are ignored and cannot start a
  // second one.
  if (!IsEnabled() || GetComponent<ShieldEffect>() || health <= 0) return;
  float rest = damage;
  if (armor > 0) {
    armor -= damage;
    rest = 0;
    if (armor <= 0) {
      // What the armour could not take goes on to health, and must be read before armour is set to
      // zero. With 30 armour and 50 damage, armour falls to -20, the rest is 20, and 100 health
      // becomes 80.
      rest = -armor;
      armor = 0;
      SetShown(armorFloater, false);
    }
    AnimateBar(armorFloater, armor / maxArmor.Value(), 0.1f, armorBarColor);
    networkBitsDirty |= DirtyBitArmor;
  }
  if (rest > 0) {
    // A hit that armour takes whole does not come here, so it does not put off the repair.
    repairTimer = 0;
    health -= rest;
    if (health <= 0) {
      health = 0;
      Fill(healthFloater, 0);
      // Other peers stop at zero health and wait for the owner's knock-out bit.
      if (IsLocalPlayer()) {
        OnObjectDestroyed();
        networkBitsDirty |= DirtyBitDestroyed;
      }
    }
    AnimateBar(healthFloater, health / maxHealth.Value(), 0.2f, healthBarColor);
    // Comes after AnimateBar, which stops the tweens on the bar's image and would stop a pulse
    // begun before it. With 100 maximum health the pulse starts below 33.
    if (IsPlayer() && health < maxHealth.Value() * healthWarningThreshold) ShowHealthWarning();
    if (IsLocalPlayer()) networkBitsDirty |= DirtyBitHealth;
  }
  SetShown(healthFloater, ShowHealth());
  if (hull) {
    // The strength of the shake is read from the hull's present scale, so an earlier shake has to
    // be finished first.
    tween::CompleteAll(hull);
    tween::ShakeScale(hull, 0.1f * hull->LocalScale().x, 0.5f);
  }
  if (IsPlayer()) ShakeMainCamera(1);
}

void DestroyableObject::OnPhysicsStep() {
  const float step = Time::kPhysicsStep;
  if (koRepairTimer > 0) {
    koRepairTimer -= step;
    // A knock-out ends at zero, not only below it.
    if (koRepairTimer <= 0 && IsLocalPlayer()) {
      networkBitsDirty |= DirtyBitRepairedFromKO;
      OnRepairedFromKO();
    }
    // No ordinary repair runs during a knock-out.
    return;
  }
  // A stun also holds the delay timer still, so the wait goes on from where it stood.
  if (GetComponent<StunEffect>() || health >= maxHealth.Value()) return;
  repairTimer += step;
  if (repairTimer < repairDelay.Value()) return;
  // The climb is not marked for sending; the bit is set once health is full. With the defaults, a
  // hit that leaves 40 health is followed by a wait of 3 seconds and about 2 seconds of repair at
  // 30 a second.
  health += step * repairSpeed.Value();
  Fill(healthFloater, health / maxHealth.Value());
  if (healthWarning.IsAlive() && health >= maxHealth.Value() * healthWarningThreshold) {
    HideHealthWarning();
  }
  if (health >= maxHealth.Value()) OnHealthFull();
}

void DestroyableObject::OnHealthFull() {
  // The last repair step may overshoot the maximum, so health is cut back to it before the bars
  // are refreshed from it.
  health = maxHealth.Value();
  Fill(healthFloater, 1);
  repairTimer = 0;
  RefreshBars();
  if (healthFloater) {
    tween::CompleteAll(&healthFloater->Object());
    tween::PunchScale(&healthFloater->Object(), Vec3{0.1f}, 0.5f);
  }
  networkBitsDirty |= DirtyBitHealth;
}

void DestroyableObject::ShowHealthWarning() {
  // One pulse at a time: the handle is also what IsWarningShown reports.
  if (healthWarning.IsAlive() || !healthFloater || !healthFloater->image) return;
  const Ref<Image> image = healthFloater->image;
  healthWarning = tween::To(image, &Image::color, kWarning, 0.5f).Loops().KeepWhenComplete();
}

void DestroyableObject::HideHealthWarning() {
  if (!healthWarning.IsAlive()) return;
  // Rewinding needs a living tween, so it comes before the kill.
  healthWarning.Rewind();
  healthWarning.Kill();
  healthWarning = {};
  // The pulse may have set out from a flash's white, not from the bar's own colour.
  if (healthFloater && healthFloater->image) healthFloater->image->color = healthBarColor;
}

void DestroyableObject::OnObjectDestroyed() {
  if (IsPlayer()) ShakeMainCamera(1.5f);
  // From here on IsKnockedOut is true. It is set before the stun is added, which copies its length
  // from this timer.
  koRepairTimer = repairDelayKO.Value();
  repairTimer = repairDelay.Value();
  koStunEffect =
      Object().AddComponent<StunEffect>([&](StunEffect& stun) { stun.stunTime = koRepairTimer; });
  if (repairIconFloater && repairIconFloater->image) {
    SetShown(repairIconFloater, true);
    const Ref<Image> icon = repairIconFloater->image;
    // The icon may still be fading from an earlier knock-out. It starts transparent and waits a
    // second before it fades in.
    tween::KillAll(icon);
    icon->color = {1, 1, 1, 0};
    tween::To(icon, &Image::color, Color{1, 1, 1, 1}, 0.5f).Delay(1).Yoyo();
  }
  if (destroyedHull && hull && hull->IsActive()) StartRoutine(LeaveWreck());
  if (explosionPrefab) Instantiate(explosionPrefab, &Object())->DestroyAfter(kExplosionLifetime);
  if (const Ref<RigidBody> body = GetComponent<RigidBody>()) {
    // A change of velocity leaves mass out of account, so heavy and light cars are thrown up
    // alike.
    body->AddForce(kUp * kKnockUp, ForceMode::VelocityChange);
  }
}

// The knock-out is sent first: an inactive object sends nothing.
Routine DestroyableObject::LeaveWreck() {
  co_await NextFrame();
  // The hulls are checked again, since they may have gone during the frame waited.
  if (!hull || !destroyedHull) co_return;
  hull->SetActive(false);
  // Detached before the object is switched off, since a child would go inactive with its parent;
  // keeping the world pose leaves the wreck where the car was.
  destroyedHull->SetParent(nullptr, Keep::WorldPose);
  destroyedHull->SetActive(true);
  Object().SetActive(false);
}

void DestroyableObject::OnRepairedFromKO() {
  SetShown(healthFloater, true);
  // On other peers the owner's message may come before their own countdown has ended, so the timer
  // and the stun are ended here too.
  koRepairTimer = 0;
  SetShown(repairIconFloater, false);
  if (koStunEffect) koStunEffect->DestroyComponent();
  health = maxHealth.Value();
  Fill(healthFloater, 1);
  HideHealthWarning();
  OnHealthFull();
}

// Takes a value from the owner. It marks no bit and starts no knock-out, which comes with a bit of
// its own.
void DestroyableObject::SetHealth(float value) {
  health = value;
  AnimateBar(healthFloater, health / maxHealth.Value(), 0.2f, healthBarColor);
  SetShown(healthFloater, ShowHealth());
}

void DestroyableObject::SetArmor(float value) {
  armor = value;
  AnimateBar(armorFloater, armor / maxArmor.Value(), 0.1f, armorBarColor);
  SetShown(armorFloater, armor > 0);
}

void DestroyableObject::OnDestroy() {
  for (const Ref<FloaterImage>& bar : {healthFloater, armorFloater, repairIconFloater}) {
    if (bar) FloaterRenderer::RemoveFloater(bar);
  }
}

void DestroyableObject::Serialize(net::NetworkWriter& writer) {
  const auto mask = static_cast<std::uint8_t>(networkBitsDirty);
  writer.Put<std::uint8_t>(mask);
  const auto pack = [](float value, float maximum) {
    // A share of the maximum in one byte, rounded down: 50 of 100 is sent as 127 and read back as
    // about 49.8. Values beyond the maximum arrive as the maximum.
    return static_cast<std::uint8_t>(Clamp01(value / maximum) * 255);
  };
  if (mask & DirtyBitHealth) writer.Put<std::uint8_t>(pack(health, maxHealth.Value()));
  if (mask & DirtyBitArmor) writer.Put<std::uint8_t>(pack(armor, maxArmor.Value()));
}

void DestroyableObject::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  const auto mask = reader.Get<std::uint8_t>();
  // The values are read in the order Serialize writes them, and before the sender is checked, so
  // that a refused message is still read to its end.
  const std::optional<std::uint8_t> packedHealth =
      mask & DirtyBitHealth ? std::optional(reader.Get<std::uint8_t>()) : std::nullopt;
  const std::optional<std::uint8_t> packedArmor =
      mask & DirtyBitArmor ? std::optional(reader.Get<std::uint8_t>()) : std::nullopt;
  if (!IsSentByOwner(owner, sender)) return;
  if (packedHealth) SetHealth(*packedHealth * maxHealth.Value() / 255);
  if (packedArmor) SetArmor(*packedArmor * maxArmor.Value() / 255);
  // After the values, and the knock-out before the repair, so that a message with both bits ends
  // with the object repaired.
  if (mask & DirtyBitDestroyed) OnObjectDestroyed();
  if (mask & DirtyBitRepairedFromKO) OnRepairedFromKO();
}

}  // namespace game
