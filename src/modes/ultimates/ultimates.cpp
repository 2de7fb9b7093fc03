/*
 * Adds car abilities to the life cycle of a shared Ability: their start and end code runs the base
 * version first and then its own effect. Objects meant for everyone are made by the peer that owns
 * the car, through one helper, while changes to cars already there are made by each peer on its
 * own copies. What a start changes is kept in fields for the end to undo, such as the captured
 * cars of the shrinking or the car material of the phasing. Phasing also fixes its target before
 * the base trigger runs and sends it along, so that other peers steer to the same spot.
 */
#include "modes/ultimates/ultimates.h"

#include "engine/content/schema.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "modes/abilities/owner_check.h"
#include "modes/effects/shield_effect.h"
#include "modes/forces/gravity_field.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/vehicle_tag.h"
#include "net/scene/network_scene.h"
#include "net/scene/network_utils.h"
#include "net/session/network.h"
#include "racing/boosts/boost_effect.h"
#include "racing/cameras/camera_see_through_target.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// Made by the owner for everyone, or here alone without a network scene.
Ref<SceneObject> SpawnForAll(net::PlayerId owner, const Template<>& prefab, Vec3 position,
                             engine::Quat rotation,
                             const net::Creation::OnBeforeSerializeDelegate& adjust = {}) {
  // With a scene, the adjustment goes along as a callback to be run before the object is
  // serialized; without one it is run here on the finished object. It should therefore use nothing
  // but the object it is given.
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    return scene->Instantiate(
        owner, prefab, {.position = position, .rotation = rotation, .onBeforeSerialize = adjust});
  }
  const Ref<SceneObject> object = Instantiate(prefab, position, rotation);
  if (adjust) adjust(*object);
  return object;
}

// Keeps the turn about the vertical axis and drops pitch and roll, so that what is placed with it
// stands level on a slope: Euler angles of (20, 90, 5) become (0, 90, 0).
engine::Quat YawOf(const SceneObject& object) { return FromEuler({0, object.Euler().y, 0}); }

void ShowOwnPaint(VehicleController& vehicle) {
  if (const Ref<CameraSeeThroughTarget> seeThrough =
          vehicle.Object().GetComponentInChildren<CameraSeeThroughTarget>()) {
    seeThrough->OnTargetVisible();
  }
}

}  // namespace

void UltimateGravityField::Describe(Schema<UltimateGravityField>& schema) {
  schema.Extends<Ability>();
  schema.Required("gravityFieldPrefab", &UltimateGravityField::gravityFieldPrefab);
}

void UltimateGravityField::StartEffect() {
  Ability::StartEffect();
  // Peers that do not own the car stop here; otherwise each of them would spawn a field of its
  // own.
  if (!OwnsVehicle()) return;
  // Copied into a local so that the callback does not hold on to this ability.
  const float seconds = effectDuration;
  SpawnForAll(owner, gravityFieldPrefab, Object().Position(), {}, [seconds](SceneObject& field) {
    if (const Ref<GravityField> gravity = field.GetComponent<GravityField>()) {
      gravity->duration = seconds;
    }
  });
}

void UltimateMinify::Describe(Schema<UltimateMinify>& schema) {
  schema.Extends<Ability>();
  schema.Field("growDuration", &UltimateMinify::growDuration);
  schema.Field("shrinkDuration", &UltimateMinify::shrinkDuration);
  schema.Field("speedModifier", &UltimateMinify::speedModifier);
}

// Every peer shrinks its own copies of the others.
void UltimateMinify::StartEffect() {
  Ability::StartEffect();
  // Undoes what an earlier start still holds. Without it a restart would stack on the first one,
  // taking a mass of 1000 to 100 and then 10, and would lose track of the first shield.
  Release(false);
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    for (const auto& [player, object] : scene->Players()) {
      if (!object || (vehicle && player == vehicle->owner)) continue;
      const Ref<VehicleController> other = object->GetComponent<VehicleController>();
      if (!other || !other->body) continue;
      // Keeps body and scale beside the car, so that Release can restore each part by itself even
      // when another one is gone.
      Captured entry{other, other->body, BodyScale::Of(other->body->Object())};
      entry.handle = entry.scale->Add();
      entry.scale->TweenTo(entry.handle, kShrink, shrinkDuration, Ease::OutQuad);
      // Scaled rather than set, so that shrinks by several players can overlap and end in any
      // order: 1000 becomes 100, then 10, and dividing twice by 0.1 leads back to 1000.
      other->body->mass *= kMassFactor;
      other->maxSpeed.AddModifier(speedModifier);
      captured.push_back(entry);
    }
  }
  // Stands outside the scene check, so the car gets its shield even when there is no network scene
  // and nobody to shrink.
  if (BodyObject()) shield = ShieldEffect::Create(*BodyObject(), vehicle->bodySyncTransform);
}

void UltimateMinify::EndEffect() {
  Ability::EndEffect();
  Release(true);
}

// Should its car go first, the others are given back their size at once.
void UltimateMinify::OnDestroy() { Release(false); }

// Gives speed and mass back at once in both cases; the flag decides whether the size follows over
// growDuration or jumps back too.
void UltimateMinify::Release(bool gradually) {
  for (const Captured& entry : captured) {
    if (entry.vehicle) entry.vehicle->maxSpeed.RemoveModifier(speedModifier);
    if (entry.body) entry.body->mass /= kMassFactor;
    if (!entry.scale) continue;
    if (gradually) {
      // The callback runs after the list has been cleared, so it needs its own copies. The handle
      // is removed once the tween has reached 1, which keeps the size from jumping, and the scale
      // is checked again because the car may have gone meanwhile.
      const Ref<BodyScale> scale = entry.scale;
      const BodyScale::Handle handle = entry.handle;
      scale->TweenTo(handle, 1, growDuration, Ease::OutQuad, [scale, handle] {
        if (scale) scale->Remove(handle);
      });
    } else {
      entry.scale->Remove(entry.handle);
    }
  }
  // Makes a second call find no cars. OnDestroy after EndEffect would otherwise divide the mass
  // again and turn 1000 into 10000.
  captured.clear();
  if (shield) shield->DestroyComponent();
}

void UltimatePhasing::Describe(Schema<UltimatePhasing>& schema) {
  schema.Extends<Ability>();
  schema.Field("captureMask", &UltimatePhasing::captureMask);
  schema.Field("phasingMaterial", &UltimatePhasing::phasingMaterial);
  schema.Field("phasingTrailObject", &UltimatePhasing::phasingTrailObject);
  schema.Field("yPositionLayerMask", &UltimatePhasing::yPositionLayerMask);
  schema.Field("distance", &UltimatePhasing::distance);
}

// Looks up the car's parts by name. A part that is not found stays null, and the methods below
// check for that before they use it.
void UltimatePhasing::OnStart() {
  if (!vehicle) return;
  SceneObject& root = vehicle->Object();
  if (const Ref<SceneObject> body = root.Find("Body")) {
    playerBody = body->GetComponent<RigidBody>();
    playerCollider = body->GetComponent<engine::BoxCollider>();
    if (const Ref<SceneObject> bumper = body->Find("Bumper")) {
      bumperCollider = bumper->GetComponent<engine::BoxCollider>();
    }
  }
  model = root.Find("Model");
  if (const Ref<SceneObject> handler = root.Find("SpawnHandler")) {
    spawnHandler = handler->GetComponent<SpawnHandler>();
  }
  staticBackgroundLayer = LayerNamed("StaticBackground");
  staticBlockedLayer = LayerNamed("StaticBlocked");
}

bool UltimatePhasing::Trigger() {
  // Target and heading are set before the base trigger, so that whatever it sets off already finds
  // the new values.
  if (playerBody) {
    endPosition = GetEndPosition();
    phaseRotation = YawOf(playerBody->Object());
  }
  return Ability::Trigger();
}

bool UltimatePhasing::IsBlocked(Vec3 center, Vec3 halfSize, engine::Quat rotation,
                                int layer) const {
  for (const Ref<Collider>& collider : engine::physics::OverlapBox(center, halfSize, rotation)) {
    if (collider && collider->Object().Layer() == layer) return true;
  }
  return false;
}

// Tries spots straight ahead from the full distance down to the car itself in steps of a tenth,
// and takes the first free one. With a distance of 30 these lie 30, 27, 24 and so on down to 0
// units away.
Vec3 UltimatePhasing::GetEndPosition() const {
  const SceneObject& body = playerBody->Object();
  Vec3 ahead = body.Forward();
  ahead.y = 0;
  // With the height removed, a car pointing straight up or down has no direction left, and
  // normalizing a zero vector would give no usable numbers.
  ahead = Length(ahead) > 0 ? glm::normalize(ahead) : kForward;
  const Vec3 halfSize = playerCollider ? playerCollider->Size() * 0.5f : Vec3{1};
  constexpr float kRayStart = 50;
  constexpr float kRayLength = 100;
  constexpr float kAboveGround = 1.2f;
  constexpr int kSteps = 10;
  Vec3 candidate = playerBody->Position();
  for (int i = 0; i <= kSteps; ++i) {
    candidate = playerBody->Position() + ahead * (1 - 0.1f * i) * distance;
    // The ray starts 50 above the candidate and reaches 50 below it, so it finds ground both
    // higher and lower than the car. Triggers do not count as ground.
    const auto ground = engine::physics::Raycast(candidate + kUp * kRayStart, -kUp, kRayLength,
                                                 yPositionLayerMask, engine::Triggers::Ignore);
    if (ground && ground->collider && ground->collider->Object().Layer() == staticBlockedLayer) {
      continue;
    }
    if (IsBlocked(candidate, halfSize, playerBody->Rotation(), staticBlockedLayer)) continue;
    // Sets the spot 1.2 above the ground that was hit; where there is none, the candidate keeps
    // the car's present height.
    if (ground) candidate.y = ground->point.y + kAboveGround;
    return candidate;
  }
  // Reached when every step was blocked. The last candidate has a factor of about 0, so the car
  // ends up where it is.
  return candidate;
}

void UltimatePhasing::StartEffect() {
  Ability::StartEffect();
  if (!playerBody) return;
  // Move clears this for the rest of an effect once it meets the background, so each start has to
  // set it again.
  moveEnabled = true;
  startPosition = playerBody->Position();
  playerBody->Object().SetLayer(LayerNamed("PhasingVehicle"));
  if (model && phasingMaterial) {
    modelRenderer = model->GetComponentInChildren<Renderer>();
    if (modelRenderer) {
      // Has to be read before the swap, since EndEffect puts this material back.
      carMaterial = modelRenderer->GetMaterial();
      modelRenderer->SetMaterial(phasingMaterial);
    }
  }
  if (model && phasingTrailObject) trail = Instantiate(phasingTrailObject, model);
}

void UltimatePhasing::OnUpdate() {
  Ability::OnUpdate();
  if (!IsEffectActive() || !playerBody) return;
  if (moveEnabled) Move();
  TakeCrown();
}

// The peer of a crown carrier that the phasing car drives through hands the crown to it.
void UltimatePhasing::TakeCrown() {
  // Without the tag mode there is no crown to take, and without a scene no way to create one for
  // everyone.
  const Ref<TagGameMode> mode = TagGameMode::Instance;
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!mode || !scene || !playerCollider) return;
  const Ref<NetworkComponent> taker = playerBody->Object().GetComponent<NetworkComponent>();
  if (!taker) return;
  for (const Ref<Collider>& collider :
       engine::physics::OverlapBox(playerBody->Position(), playerCollider->Size() * 0.5f,
                                   playerBody->Rotation(), captureMask)) {
    const Ref<RigidBody> other = collider ? collider->AttachedBody() : nullptr;
    if (!other || other == playerBody) continue;
    // In a car the body is a child of the root that holds the controller, so the search goes one
    // level up from the body that was hit.
    const Ref<SceneObject> root = other->Object().Parent();
    const Ref<VehicleController> victim = root ? root->GetComponent<VehicleController>() : nullptr;
    // The check leaves the handover to the victim's own peer; if all peers did it, each would
    // create a crown.
    if (!victim || !victim->IsLocalPlayer()) continue;
    const Ref<VehicleTag> crown = VehicleTag::CrownOf(*root);
    if (!crown) continue;
    scene->Instantiate(taker->owner, mode->tagVehicle, {.parent = taker});
    // From here on CrownOf no longer finds this crown, so a second collider of the same car in the
    // list does not create another one.
    crown->HandOver();
  }
}

// Looks for static background at the bumper, around the body and one unit ahead before it moves
// the car. A hit ends the guided movement until the next start, while the effect itself runs on.
void UltimatePhasing::Move() {
  if (bumperCollider && bumperCollider->IsEnabled()) {
    const SceneObject& bumper = bumperCollider->Object();
    if (IsBlocked(bumper.Position() + kUp, bumperCollider->Size() * 0.5f, bumper.Rotation(),
                  staticBackgroundLayer)) {
      moveEnabled = false;
      return;
    }
  }
  constexpr float kSphere = 1;
  for (const Ref<Collider>& collider :
       engine::physics::OverlapSphere(playerBody->Position() + kUp * 0.25f, kSphere)) {
    if (collider && collider->Object().Layer() == staticBackgroundLayer) {
      moveEnabled = false;
      return;
    }
  }
  const auto ahead = engine::physics::Sweep(*playerBody, playerBody->Rotation() * kForward, 1);
  if (ahead && ahead->collider && ahead->collider->Object().Layer() == staticBackgroundLayer) {
    moveEnabled = false;
    return;
  }
  // Placed from the phase instead of step by step, so the path does not depend on the frame rate:
  // at phase 0.5 a target 30 units away puts the car 15 units along. The velocity is cleared so
  // that physics adds no movement of its own.
  playerBody->SetPosition(Lerp(startPosition, endPosition, Clamp01(EffectPhase())));
  playerBody->SetRotation(phaseRotation);
  playerBody->SetVelocity({});
}

void UltimatePhasing::EndEffect() {
  Ability::EndEffect();
  if (!playerBody) return;
  playerBody->Object().SetLayer(LayerNamed("Vehicle"));
  if (modelRenderer && carMaterial) modelRenderer->SetMaterial(carMaterial);
  if (trail) {
    // Detached first, so that the trail can fade behind the car instead of moving on with it.
    trail->SetParent(nullptr);
    trail->DestroyAfter(2);
  }
  playerBody->SetAngularVelocity({});
  if (spawnHandler) spawnHandler->BeginGhost(0);
}

void UltimatePhasing::Serialize(net::NetworkWriter& writer) {
  net::NetworkUtils::PutCompressed(writer, endPosition);
  net::NetworkUtils::PutNormalized(writer, phaseRotation);
  Ability::Serialize(writer);
}

void UltimatePhasing::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  // Both values are read whoever the sender is, in the order Serialize writes them; otherwise the
  // base class would start reading at the wrong place.
  const Vec3 target = net::NetworkUtils::GetCompressedVector3(reader);
  const engine::Quat turn = net::NetworkUtils::GetNormalizedQuaternion(reader);
  if (IsSentByOwner(owner, sender)) {
    endPosition = target;
    phaseRotation = turn;
  }
  Ability::Deserialize(reader, sender);
}

void UltimateSnowball::Describe(Schema<UltimateSnowball>& schema) {
  schema.Extends<Ability>();
  schema.Required("snowballPrefab", &UltimateSnowball::snowballPrefab);
  schema.Field("spawnOffset", &UltimateSnowball::spawnOffset);
}

void UltimateSnowball::StartEffect() {
  Ability::StartEffect();
  if (!OwnsVehicle() || !BodyObject()) return;
  ShowOwnPaint(*vehicle);
  const SceneObject& body = *BodyObject();
  // The offset is in the car's own space: with (0, 0, 4), an unturned, unscaled car at (10, 0, 5)
  // gets its ball at (10, 0, 9).
  ballObject = SpawnForAll(owner, snowballPrefab, body.PointToWorld(spawnOffset), YawOf(body));
}

void UltimateSnowball::EndEffect() {
  Ability::EndEffect();
  if (OwnsVehicle()) ShowOwnPaint(*vehicle);
}

void UltimateSnowplow::Describe(Schema<UltimateSnowplow>& schema) {
  schema.Extends<Ability>();
  schema.Required("boostPrefab", &UltimateSnowplow::boostPrefab);
  schema.Required("snowballPrefab", &UltimateSnowplow::snowballPrefab);
  schema.Field("spawnOffset", &UltimateSnowplow::spawnOffset);
}

void UltimateSnowplow::StartEffect() {
  Ability::StartEffect();
  if (!BodyObject()) return;
  SceneObject& body = *BodyObject();
  // The ball is made by the owner for everyone, while the boost below is created by each peer for
  // its own copy of the car.
  if (OwnsVehicle()) {
    ballObject = SpawnForAll(owner, snowballPrefab, body.PointToWorld(spawnOffset), {});
  }
  constexpr float kBoost = 1.5f;
  const Ref<SceneObject> boost = Instantiate(boostPrefab, &body);
  if (const Ref<BoostEffect> effect = boost->GetComponent<BoostEffect>()) {
    // The boost lasts half as long as the effect: 3 seconds for an effect of 6.
    effect->StartBoost(effectDuration * 0.5f, kBoost, 0);
  }
}

}  // namespace game
