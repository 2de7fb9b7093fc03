/*
 * Makes a crown that either lies free or sits on a car, as OnStart decides by looking for a
 * vehicle among its parents. A free crown counts down spawnTime, and after FinishSpawn a car can
 * take it; a carried one changes the car's top speed, gives a short boost and shield, and earns
 * points. A steal does not move the crown: the contact handler creates a new one on the taker, and
 * HandOver marks the old one, which CrownOf skips until it is destroyed. OnDisable takes back the
 * speed change and the subscriptions made in OnStart.
 */
#include "modes/tag/vehicle_tag.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_text.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/effects/shield_effect.h"
#include "modes/effects/stun_effect.h"
#include "modes/tag/tag_game_mode.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/boosts/boost_effect.h"
#include "racing/collisions/collision_event_source.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr std::string_view kHatSlot = "Hat";
constexpr std::string_view kFirstTagHint = "Steal the crown for points";
constexpr float kFirstTagHintSeconds = 10;
constexpr float kInfoSeconds = 3;
constexpr float kTakenCrownDisable = 3;
constexpr float kPaySeconds = 0.5f;
constexpr float kCaptureBoostSeconds = 0.5f;
constexpr float kCaptureBoostMultiplier = 2;
constexpr float kShockwaveRadius = 15;
constexpr float kShockwaveSpeed = 20;
constexpr float kShockwaveNearest = 0.1f;
constexpr int kIgnoreRaycastLayer = 2;

Ref<TagGameMode> Mode() { return TagGameMode::Instance; }

bool IsShielded(const RigidBody& body) { return bool(body.Object().GetComponent<ShieldEffect>()); }

// Rounds up, so 9.2 reads 10 and 0.4 reads 1, and 0 is not shown while time is left.
std::string CountdownText(float seconds) {
  return fmt::format("{}", static_cast<int>(std::ceil(seconds)));
}

}  // namespace

void VehicleTag::Describe(Schema<VehicleTag>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("activeEffect", &VehicleTag::activeEffect);
  schema.Field("spawnEffect", &VehicleTag::spawnEffect);
  schema.Field("spawnProgressEffect", &VehicleTag::spawnProgressEffect);
  schema.Field("model", &VehicleTag::model);
  schema.Field("spawnTimerText", &VehicleTag::spawnTimerText);
  schema.Field("spawnProgressImage", &VehicleTag::spawnProgressImage);
  schema.Field("shieldDuration", &VehicleTag::shieldDuration);
  schema.Field("miniBoostPrefab", &VehicleTag::miniBoostPrefab);
  schema.Field("knockbackParticles", &VehicleTag::knockbackParticles);
  schema.Field("tagSfx", &VehicleTag::tagSfx);
  schema.Readout("disableTimer", &VehicleTag::disableTimer);
  schema.Readout("carried", &VehicleTag::IsCarried);
}

Ref<VehicleTag> VehicleTag::CrownOf(SceneObject& object) {
  for (const Ref<VehicleTag>& crown : object.GetComponentsInChildren<VehicleTag>()) {
    // During a steal or a destruction the old crown can still hang on the car, so the first one
    // still in play is wanted, not simply the first one found.
    if (crown->live && !crown->handedOver) return crown;
  }
  return nullptr;
}

bool VehicleTag::LocalCarHoldsCrown() {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const Ref<SceneObject> car = scene ? scene->LocalPlayer() : nullptr;
  return car && CrownOf(*car);
}

// The countdown's length travels with the creation, so a receiving peer has it before OnStart
// chooses between StartSpawn and FinishSpawn.
void VehicleTag::SerializeCreate(net::NetworkWriter& writer) { writer.Put<float>(spawnTime); }

void VehicleTag::DeserializeCreate(net::NetworkReader& reader) { spawnTime = reader.GetFinite(); }

void VehicleTag::OnStart() {
  vehicle = Object().GetComponentInParent<VehicleController>();
  // A carried crown listens on the car's body, so ramming any part of the car counts as touching
  // the crown.
  body = vehicle ? vehicle->body : Object().GetComponentInChildren<RigidBody>();
  if (body) Subscribe();
  if (vehicle) {
    // Must be matched by the RemoveModifier in OnDisable, or the car would keep the changed speed
    // after losing the crown.
    vehicle->maxSpeed.AddModifier(speedMul);
    StartCarried();
  } else {
    StartFree();
  }
  isAttached = true;
  OnObjectTagged.Raise(vehicle ? Ref<SceneObject>(&vehicle->Object())
                               : Ref<SceneObject>(&Object()));
}

void VehicleTag::Subscribe() {
  collisionEventSource = body->Object().GetOrAddComponent<CollisionEventSource>();
  const auto collide = [this](const Collision& collision) { HandleCollision(collision); };
  const auto touch = [this](Collider& other) { HandleCollisionWithCollider(other); };
  collisionEnter = collisionEventSource->EventCollisionEnter.Subscribe(collide);
  // Enter alone would miss a car that already rests against the crown when its countdown or the
  // carrier's shield runs out; the stay events let that car take it then.
  collisionStay = collisionEventSource->EventCollisionStay.Subscribe(collide);
  triggerEnter = collisionEventSource->EventTriggerEnter.Subscribe(touch);
  triggerStay = collisionEventSource->EventTriggerStay.Subscribe(touch);
}

void VehicleTag::StartCarried() {
  const Ref<AttachmentHandler> slots = vehicle->GetComponent<AttachmentHandler>();
  // A car without the slot, or whose slot refuses the crown, carries it directly under its
  // synchronised body.
  if (!slots || !slots->AttachObjectToSlot(Object(), kHatSlot)) {
    if (vehicle->bodySyncTransform)
      Object().SetParent(vehicle->bodySyncTransform, engine::Keep::LocalPose);
  }
  const Ref<TagGameMode> mode = Mode();
  if (mode) {
    if (net::Network::IsLocalHumanPlayer(owner)) {
      mode->ShowInfoMessage("Reach the goal", kInfoSeconds);
    } else {
      if (mode->tutorialState.firstTag) {
        mode->ShowInfoMessage(std::string(kFirstTagHint), kFirstTagHintSeconds);
      } else {
        mode->ShowInfoMessage("", kInfoSeconds);
      }
      mode->ShowMessage(vehicle->Object().Name() + " stole the crown!");
    }
    mode->tagCapturedEvent.Raise();
  }
  if (tagSfx) tagSfx->Play();
  if (mode && IsLocalPlayer()) mode->AddScore(owner, mode->scoreForCapture);
  // Comes after the choice of hint above, because it clears firstTag.
  FinishSpawn();
  GiveCaptureBoostAndShield();
}

void VehicleTag::GiveCaptureBoostAndShield() {
  if (!vehicle->body) return;
  SceneObject& carrier = vehicle->body->Object();
  if (miniBoostPrefab) {
    tagCaptureBoost = Instantiate(miniBoostPrefab, &carrier)->GetComponent<BoostEffect>();
    if (tagCaptureBoost) {
      tagCaptureBoost->StartBoost(kCaptureBoostSeconds, kCaptureBoostMultiplier, 0);
    }
  }
  tagCaptureShield = ShieldEffect::Create(carrier, vehicle->bodySyncTransform);
  // While the shield is there HandleCollisionWithCollider turns rammers away, so this is also how
  // long the crown cannot be stolen back.
  removeShieldTimer = shieldDuration;
}

void VehicleTag::StartFree() {
  if (const Ref<TagGameMode> mode = Mode()) {
    if (mode->tutorialState.firstTag) {
      mode->ShowInfoMessage(std::string(kFirstTagHint), kFirstTagHintSeconds);
    } else {
      mode->ShowInfoMessage(CountdownText(spawnTime), kInfoSeconds);
    }
  }
  if (spawnTime > 0) {
    StartSpawn();
  } else {
    FinishSpawn();
  }
}

void VehicleTag::HandleCollision(const Collision& collision) {
  // Contacts reported for a trigger of the crown's own side are dropped here; real triggers arrive
  // through the other two subscriptions.
  if (!collision.collider || (collision.ownCollider && collision.ownCollider->IsTrigger())) return;
  HandleCollisionWithCollider(*collision.collider);
}

void VehicleTag::HandleCollisionWithCollider(Collider& other) {
  // Only the peer that owns the crown judges a steal, so two peers cannot give it to different
  // cars. The handedOver test keeps a second contact in the same frame from creating another
  // crown.
  if (!IsLocalPlayer() || handedOver) return;
  const Ref<RigidBody> rammer = other.AttachedBody();
  if (!rammer) return;
  if (vehicle && vehicle->body && IsShielded(*vehicle->body)) return;
  // A stunned car cannot take a crown, and a crown still counting down cannot be taken.
  if (rammer->Object().GetComponent<StunEffect>() || disableTimer > 0) return;
  static const int vehicleLayer = LayerNamed("Vehicle");
  static const int phasingLayer = LayerNamed("PhasingVehicle");
  const int layer = rammer->Object().Layer();
  if (layer != vehicleLayer && layer != phasingLayer) return;
  const Ref<NetworkComponent> taker = rammer->Object().GetComponent<NetworkComponent>();
  // A carrier's own parts and cars of the same owner are ruled out, but only while it is carried.
  // The owner of a free crown is merely the peer that spawned it, and that player may take it.
  if (!taker || (vehicle && taker->owner == owner)) return;
  const Ref<TagGameMode> mode = Mode();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!mode || !scene) return;
  // The new crown belongs to the taker's owner, whose peer then judges the next steal and adds the
  // points.
  scene->Instantiate(taker->owner, mode->tagVehicle, {.parent = taker});
  disableTimer = kTakenCrownDisable;
  HandOver();
}

void VehicleTag::HandOver() {
  // The first call wins. A steal, a delivery and the car's destruction may all reach this, and the
  // object is destroyed once.
  if (std::exchange(handedOver, true)) return;
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    scene->DestroyNetworkObject(&Object());
  } else {
    Object().Destroy();
  }
}

void VehicleTag::OnUpdate() {
  const float delta = Time::Delta();
  // A crown taken this frame goes at its end: its countdown is over, and the taker's line stands.
  if (!vehicle && disableTimer > 0 && !handedOver) {
    disableTimer -= delta;
    if (disableTimer <= 0) {
      // Clears the last number before the crown appears.
      if (const Ref<TagGameMode> mode = Mode()) mode->ShowInfoMessage("", kInfoSeconds);
      FinishSpawn();
    } else {
      UpdateSpawnProgress();
    }
  }
  if (!vehicle) return;
  if (tagCaptureShield) {
    removeShieldTimer -= delta;
    if (removeShieldTimer <= 0) RemoveShield();
  }
  const Ref<TagGameMode> mode = Mode();
  if (!IsLocalPlayer() || !mode) return;
  scoreTimer -= delta;
  if (scoreTimer > 0) return;
  mode->AddScore(owner, mode->scorePerSecond / 2);
  // Adding the interval, not setting it, keeps the overshoot: a timer at -0.02 goes on from 0.48,
  // so long frames do not slow the payments down.
  scoreTimer += kPaySeconds;
}

void VehicleTag::StartSpawn() {
  disableTimer = spawnTime;
  if (model) model->SetActive(false);
  if (spawnProgressEffect) spawnProgressEffect->SetActive(true);
  // Shows the first number now, without waiting for the next update.
  UpdateSpawnProgress();
}

void VehicleTag::UpdateSpawnProgress() {
  if (spawnTimerText) {
    const std::string seconds = CountdownText(disableTimer);
    // The label's text doubles as a record of the last number shown, so the info line is written
    // when the second changes and not each frame.
    if (seconds != spawnTimerText->GetText()) {
      const Ref<TagGameMode> mode = Mode();
      // After the match the crown's countdown is nobody's business.
      if (mode && mode->sessionActive && !mode->tutorialState.firstTag) {
        mode->ShowInfoMessage(seconds, kInfoSeconds);
      }
      spawnTimerText->SetText(seconds);
      spawnTimerText->SetEnabled(false);
    }
  }
  if (spawnProgressImage && spawnTime > 0) {
    // Grows from 0 to 1: with 7.5 of 10 seconds left the image is a quarter full.
    spawnProgressImage->fillAmount = 1 - disableTimer / spawnTime;
  }
}

void VehicleTag::FinishSpawn() {
  if (const Ref<TagGameMode> mode = Mode()) mode->tutorialState.firstTag = false;
  ApplyShockwave();
  if (spawnProgressEffect) spawnProgressEffect->SetActive(false);
  if (spawnEffect) spawnEffect->SetActive(true);
  if (model) model->SetActive(true);
  if (!vehicle && activeEffect) activeEffect->SetActive(true);
}

void VehicleTag::ApplyShockwave() {
  // Only a capture pushes others away; a free crown that finishes its countdown has no carrier and
  // stops here.
  if (!vehicle || !vehicle->body) return;
  const RigidBody& carrier = *vehicle->body;
  std::vector<Ref<RigidBody>> pushed;
  for (const Ref<Collider>& collider : engine::physics::OverlapSphere(
           Object().Position(), kShockwaveRadius, ~LayerMask::Of(kIgnoreRaycastLayer))) {
    const Ref<RigidBody> other = collider ? collider->AttachedBody() : nullptr;
    // The query gives colliders, and a car may have several. The list makes sure that each body is
    // pushed once, and the carrier not at all.
    if (!other || other == &carrier || std::ranges::find(pushed, other) != pushed.end()) continue;
    pushed.push_back(other);
    if (IsShielded(*other)) continue;
    const Vec3 away = other->Position() - carrier.Position();
    // Bodies almost on the same spot have no usable direction, so they are left alone.
    if (Length(away) > kShockwaveNearest) {
      other->AddForce(Normalized(away) * kShockwaveSpeed, ForceMode::VelocityChange);
    }
  }
  if (knockbackParticles) {
    knockbackParticles->Object().SetRotation({});
    knockbackParticles->Play();
  }
}

void VehicleTag::RemoveShield() {
  if (tagCaptureShield) tagCaptureShield->DestroyComponent();
  // Emptying the reference stops the timer in OnUpdate and makes the later call from OnDestroy do
  // nothing.
  tagCaptureShield = nullptr;
}

void VehicleTag::OnDisable() {
  // Set before the early return, so CrownOf passes over a disabled crown even if it never started.
  live = false;
  // A crown disabled before OnStart, or for a second time, has nothing to undo.
  if (!std::exchange(isAttached, false)) return;
  if (vehicle) vehicle->maxSpeed.RemoveModifier(speedMul);
  collisionEnter.Cancel();
  collisionStay.Cancel();
  triggerEnter.Cancel();
  triggerStay.Cancel();
}

void VehicleTag::OnDestroy() {
  RemoveShield();
  if (const Ref<TagGameMode> mode = Mode()) mode->vehicleTagDestroyEvent.Raise();
}

}  // namespace game
