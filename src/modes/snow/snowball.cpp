/*
 * Simulates a thrown snowball that swallows cars, a ball fixed to a car, trail pieces that expire,
 * and a ball that its driver rides. A car is captured by the peer that owns it, which tells the
 * others with CaptureStateChangedEvent. A captured car becomes a kinematic child of the ball, so
 * it has to be freed before the ball is destroyed. Timed removal goes through the network scene
 * from one peer, while a Snowball or Snowplow whose owner has left is destroyed by each peer for
 * itself.
 */
#include "modes/snow/snowball.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/effects/particle_system.h"
#include "modes/abilities/owner_check.h"
#include "modes/tag/tag_drop_zone.h"
#include "modes/tag/tag_game_mode.h"
#include "modes/tag/vehicle_tag.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/collisions/deal_collision_damage.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

constexpr float kGrownScale = 6;
// Degrees in one radian, for the headings that atan2 gives.
constexpr float kDegrees = 57.29578f;

/// Whether the player that owns it has left the session, which leaves it to nobody.
bool OwnerHasLeft(net::PlayerId owner) {
  // Without a scene, or while its player list is still empty, nobody counts as gone, so an object
  // is not removed before the players are known.
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  return scene && !scene->Players().empty() && !scene->Players().contains(owner);
}

// Acts on the peer that owns the component and does nothing on the others, which lose the object
// through the network scene. Without a scene the object is destroyed directly.
void RemoveForAllPeers(net::NetworkComponent& component) {
  if (!component.IsLocalPlayer()) return;
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    scene->DestroyNetworkObject(&component.Object());
  } else {
    component.Object().Destroy();
  }
}

Ref<net::SyncTransform> FollowerOf(const Ref<SceneObject>& model) {
  return model ? model->GetComponent<net::SyncTransform>() : nullptr;
}

// Used after a car was moved by hand. Capturing switches the model's follower off, so it is
// enabled again before its error is reset and it is synced to the new place.
void Resync(const Ref<SceneObject>& model) {
  if (const Ref<net::SyncTransform> follower = FollowerOf(model)) {
    follower->SetEnabled(true);
    follower->ResetError();
    follower->Sync();
  }
}

/// A snow piece where the ground is below `from`, facing along the ground's normal.
void LeaveSnowPiece(net::PlayerId owner, const Template<>& piece, Vec3 from, LayerMask mask) {
  constexpr float kReach = 3;
  // More than 3 units above the ground nothing is left, so a ball in the air makes no trail.
  const auto ground = engine::physics::Raycast(from, -kUp, kReach, mask, engine::Triggers::Ignore);
  if (!ground) return;
  // The normal is the forward direction here, so kForward serves as the up hint; on level ground
  // kUp would be parallel to the normal and fix no rotation.
  const engine::Quat facing = LookRotation(ground->normal, kForward);
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    scene->Instantiate(owner, piece,
                       {.position = ground->point,
                        .rotation = facing,
                        .flags = net::GameObjectFlag::Transferrable});
  } else {
    Instantiate(piece, ground->point, facing);
  }
}

}  // namespace

// body and ball are required and are used without a test; the collider, the particles and the
// trail object may be missing and are tested where they are used.
void Snowball::Describe(Schema<Snowball>& schema) {
  schema.Extends<Throwable>();
  schema.Required("body", &Snowball::body);
  schema.Required("ball", &Snowball::ball);
  schema.Field("sphereCollider", &Snowball::sphereCollider);
  schema.Field("meltParticles", &Snowball::meltParticles);
  schema.Field("enableMelting", &Snowball::enableMelting);
  schema.Field("initialImpulse", &Snowball::initialImpulse);
  schema.Field("growTime", &Snowball::growTime);
  schema.Field("maxLifeTime", &Snowball::maxLifeTime);
  schema.Field("effect", &Snowball::effect);
  schema.Field("captureMask", &Snowball::captureMask);
  schema.Field("trailObject", &Snowball::trailObject);
  schema.Field("trailRaycastMask", &Snowball::trailRaycastMask);
}

// In the ball's unscaled size, so callers multiply it by the scale. Without a collider, 0.5 stands
// for a sphere of diameter 1.
float Snowball::ColliderRadius() const { return sphereCollider ? sphereCollider->Radius() : 0.5f; }

void Snowball::OnStart() {
  preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered;
  captureEnabled = true;
  // Reaches 1 unit beyond the surface: at the grown scale of 6 with radius 0.5 this is 6 * 0.5 + 1
  // = 4.
  captureSphereRadius = ball->LocalScale().x * ColliderRadius() + 1;
  scaling = true;
  // The tween may end after the ball is gone, so its callback tests this reference first.
  const Ref<Snowball> self = this;
  tween::Scale(ball, kGrownScale, growTime).OnComplete([self] {
    if (self) self->scaling = false;
  });
  // Scaled by the mass, so that a heavier ball starts as fast as a light one.
  body->AddForce(Object().Forward() * initialImpulse * body->mass);
  net::Network::SubscribePacket<CaptureStateChangedEvent>(
      *this, &Snowball::OnReceiveCaptureStateChangedEvent);
}

void Snowball::OnUpdate() {
  // With the owner gone no peer would pass the ownership test in RemoveForAllPeers, so each one
  // destroys its own copy.
  if (OwnerHasLeft(owner)) return Object().Destroy();
  if (scaling) {
    // The reach follows the ball while it grows. The trail starts after that, and on the owner's
    // peer alone, so that each piece is spawned once.
    captureSphereRadius = ball->LocalScale().x * ColliderRadius() + 1;
  } else if (!melting && IsLocalPlayer() && trailObject) {
    AddTrail();
  }
  if (!melting && captureEnabled) ScanForCars();
  if (enableMelting) Melt();
}

// Runs on every peer, but a peer takes just the cars it owns, and not those of the ball's owner.
// One peer thus decides about a car, and the others hear of it by packet.
void Snowball::ScanForCars() {
  for (const Ref<Collider>& collider :
       engine::physics::OverlapSphere(ball->Position(), captureSphereRadius, captureMask)) {
    if (!collider) continue;
    SceneObject& object = collider->Object();
    const Ref<NetworkComponent> component = object.GetComponent<NetworkComponent>();
    if (!component || component->owner == owner || !component->IsLocalPlayer()) continue;
    const Ref<RigidBody> carBody = object.GetComponent<RigidBody>();
    const Ref<SceneObject> root = object.Parent();
    // A car that rides inside is never taken again.
    if (!carBody || !root || Holds(*root)) continue;
    if (effect == SnowballEffect::CAPTURE) {
      CapturePlayer(*root, *carBody);
      // The capture is applied here first and then announced; the receivers repeat it in
      // OnReceiveCaptureStateChangedEvent.
      net::Network::Send(CaptureStateChangedEvent{id, component->owner});
      // When the ball's owner also runs the captured car, the id goes straight into the list that
      // Serialize sends.
      if (IsLocalPlayer()) {
        capturedPlayerIds.push_back(component->owner);
        networkBitsDirty = 1;
      }
    }
    // Outside the test of the effect, so a ball that does not capture knocks the crown off too.
    KnockCrownOff(*root);
  }
}

// A crown on a car that the ball swallows falls off, free and at once, where the ball is.
void Snowball::KnockCrownOff(SceneObject& car) {
  const Ref<VehicleTag> crown = VehicleTag::CrownOf(car);
  const Ref<TagGameMode> mode = TagGameMode::Instance;
  if (!crown || !crown->IsCarried() || !mode) return;
  // The carrier gives the crown up before the loose one is spawned.
  crown->HandOver();
  mode->SpawnTagObject(ball->Position(), false);
}

// Two clocks lead to melting: more than 3 s after the first capture, or maxLifeTime, whichever
// comes first. A melting ball lets its cars go on the next update and is removed after 1 s, so
// about 4 s pass from a capture to the end.
void Snowball::Melt() {
  const float delta = Time::Delta();
  if (melting) {
    meltTimer += delta;
    // Comes before the body is made kinematic, because FreeAllPlayers takes the direction of
    // travel from the body's velocity. On later frames nobody is held and it returns early.
    FreeAllPlayers();
    body->SetKinematic(true);
    body->SetDetectCollisions(false);
    if (meltTimer >= 1) RemoveForAll();
  } else if (hit) {
    hitTimer += delta;
    constexpr float kRideSeconds = 3;
    // Further captures do not restart this clock, so a car taken late has a shorter ride.
    if (hitTimer > kRideSeconds) {
      melting = true;
      if (meltParticles) meltParticles->Play();
    }
  }
  lifeTime += delta;
  // An aged ball shrinks away within 0.25 s, well before the 1 s of melting is over. The cars
  // inside are freed by the melting branch on the next update.
  if (lifeTime >= maxLifeTime && !melting) {
    melting = true;
    constexpr float kShrinkSeconds = 0.25f;
    tween::Scale(ball, 0.0f, kShrinkSeconds);
    captureEnabled = false;
  }
}

void Snowball::RemoveForAll() {
  FreeAllPlayers();
  RemoveForAllPeers(*this);
}

// Compares by identity: it has to be the same scene object.
bool Snowball::Holds(const SceneObject& playerRoot) const {
  return std::ranges::any_of(capturedPlayerObjects,
                             [&](const Ref<SceneObject>& held) { return held == &playerRoot; });
}

// Safe to repeat for a car already held, which matters as both the local scan and a packet can ask
// for it.
void Snowball::CapturePlayer(SceneObject& playerRoot, RigidBody& playerBody) {
  if (Holds(playerRoot)) return;
  hit = true;
  // Without physics or collisions of its own the car cannot push against the ball that now carries
  // it as a child.
  playerBody.SetKinematic(true);
  playerBody.SetDetectCollisions(false);
  playerRoot.SetParent(&Object(), Keep::WorldPose);
  if (const Ref<SceneObject> model = playerRoot.Find("Model")) {
    // Draws the model 40 percent of the way to the ball: 10 units away becomes 6. The follower is
    // then switched off, so that it does not move the model from there.
    model->SetPosition(model->Position() * 0.6f + Object().Position() * 0.4f);
    if (const Ref<net::SyncTransform> follower = FollowerOf(model)) follower->SetEnabled(false);
  }
  capturedPlayerObjects.emplace_back(playerRoot);
}

void Snowball::OnReceiveCaptureStateChangedEvent(const CaptureStateChangedEvent& packet) {
  // The packet names the ball it is meant for, so other balls skip it, and a player already listed
  // is not handled twice.
  if (packet.componentId != id ||
      std::ranges::find(capturedPlayerIds, packet.playerId) != capturedPlayerIds.end())
    return;
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) return;
  const auto player = scene->Players().find(packet.playerId);
  if (player == scene->Players().end() || !player->second) return;
  const Ref<SceneObject> bodyObject = player->second->Find("Body");
  const Ref<RigidBody> carBody = bodyObject ? bodyObject->GetComponent<RigidBody>() : nullptr;
  // A player whose car or body is not found is not listed either.
  if (!carBody) return;
  CapturePlayer(*player->second, *carBody);
  capturedPlayerIds.push_back(packet.playerId);
  if (IsLocalPlayer()) networkBitsDirty = 1;
}

// Puts the held cars back on the ground and gives them their physics again. The list is emptied at
// the end, so the several paths that call this can do so in any order.
void Snowball::FreeAllPlayers() {
  // A car can be destroyed while it is held, and the loop below uses its entries without a test.
  std::erase_if(capturedPlayerObjects, [](const Ref<SceneObject>& held) { return !held; });
  if (capturedPlayerObjects.empty()) return;
  constexpr float kCircle = 8;
  constexpr float kDropHeight = 10;
  constexpr float kAboveGround = 5;
  const float base = Random::Shared().Range(0.0f, 2.0f) * engine::kPi;
  const int count = static_cast<int>(capturedPlayerObjects.size());
  const Vec3 travel = body->Velocity();
  for (int i = 0; i < count; ++i) {
    SceneObject& root = *capturedPlayerObjects[i];
    root.SetParent(nullptr, Keep::WorldPose);
    // A single car comes out where the ball is and faces the way it rolls. x goes before z, since
    // a heading of 0 looks along z.
    float angle = std::atan2(travel.x, travel.z);
    Vec3 offset{0};
    if (count >= 2) {
      // Several cars are spread evenly on a circle of radius 8 with a random start: four stand 90
      // degrees apart, each facing outward.
      angle = base + 2 * engine::kPi / count * i;
      offset = {kCircle * std::sin(angle), 0, kCircle * std::cos(angle)};
    }
    const Ref<SceneObject> bodyObject = root.Find("Body");
    const Ref<RigidBody> carBody = bodyObject ? bodyObject->GetComponent<RigidBody>() : nullptr;
    const Ref<SceneObject> model = root.Find("Model");
    if (!carBody) continue;
    const engine::Quat heading = FromEuler({0, angle * kDegrees, 0});
    Vec3 at = body->Position() + offset + kUp * kDropHeight;
    carBody->SetKinematic(false);
    carBody->SetDetectCollisions(true);
    carBody->SetPosition(at);
    carBody->SetRotation(heading);
    // From 10 units above the ball the car is swept down and placed 5 above the ground it meets.
    // Where no ground is found it stays at the greater height.
    if (const auto ground = engine::physics::Sweep(*carBody, -kUp)) {
      at.y = ground->point.y + kAboveGround;
      carBody->SetPosition(at);
    }
    if (model) model->SetPose(at, heading);
    Resync(model);
    // An inactive ball skips the second placing, as when it is being switched off.
    if (Object().IsActiveInHierarchy()) {
      StartRoutine(ResetOrientation(model, carBody, at, angle * kDegrees));
    }
  }
  capturedPlayerObjects.clear();
}

// Sets the same pose once more a frame later, after the car has left its parent. The arguments are
// taken by value because the routine outlives the call, and the angle is in degrees.
Routine Snowball::ResetOrientation(Ref<SceneObject> model, Ref<RigidBody> carBody, Vec3 position,
                                   float angle) {
  co_await NextFrame();
  // The car may have been destroyed during the frame's wait.
  if (!model || !carBody) co_return;
  const engine::Quat heading = FromEuler({0, angle, 0});
  carBody->SetPosition(position);
  carBody->SetRotation(heading);
  model->SetPose(position, heading);
  Resync(model);
}

// The cars are its children, so they are let go first wherever it goes.
void Snowball::OnDestroy() {
  // The driver is let go first; that also frees the other cars, and the call after it then finds
  // nothing to do.
  if (const Ref<SnowballDriveable> driver = GetComponent<SnowballDriveable>()) driver->FreePlayer();
  FreeAllPlayers();
}

void Snowball::Serialize(net::NetworkWriter& writer) {
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(capturedPlayerIds.size()));
  for (const net::PlayerId player : capturedPlayerIds) writer.Put<net::PlayerId>(player);
}

// The list is read in full before the sender is checked, so a status that is not adopted still
// leaves the reader at its end. An adopted list replaces the old one whole.
void Snowball::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  const auto count = reader.Get<std::uint8_t>();
  std::vector<net::PlayerId> ids;
  for (int i = 0; i < count; ++i) ids.push_back(reader.Get<net::PlayerId>());
  if (IsSentByOwner(owner, sender)) capturedPlayerIds = std::move(ids);
}

void Snowplow::Describe(Schema<Snowplow>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Required("ball", &Snowplow::ball);
  schema.Field("duration", &Snowplow::duration);
  schema.Field("growTime", &Snowplow::growTime);
  schema.Field("shrinkTime", &Snowplow::shrinkTime);
  schema.Field("snow", &Snowplow::snow);
  schema.Field("snowLayerMask", &Snowplow::snowLayerMask);
}

// If the owner's car is not found, the ball still grows but stays unattached, and OnUpdate then
// does nothing beyond the check of the owner.
void Snowplow::OnStart() {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  Ref<SceneObject> car;
  if (scene) {
    const auto player = scene->Players().find(owner);
    if (player != scene->Players().end()) car = player->second;
  }
  if (car) {
    if (const Ref<SceneObject> bodyObject = car->Find("Body")) {
      if (const Ref<RigidBody> carBody = bodyObject->GetComponent<RigidBody>()) Attach(*carBody);
    }
  }
  scaling = true;
  const Ref<Snowplow> self = this;
  tween::Scale(ball, kGrownScale, growTime).OnComplete([self] {
    if (self) self->scaling = false;
  });
}

void Snowplow::Attach(RigidBody& carBody) {
  if (const Ref<DealCollisionDamage> damage =
          Object().GetComponentInChildren<DealCollisionDamage>()) {
    if (const Ref<NetworkComponent> car = carBody.Object().GetComponent<NetworkComponent>()) {
      // The ball touches the car that carries it, so that car's owner is exempt from its collision
      // damage.
      damage->immunePlayers.insert(car->owner);
    }
  }
  playerBody = &carBody;
  attached = true;
  ballBody = ball->GetComponentInParent<RigidBody>();
  // Kept from the moment of attaching; SetAnchor uses this value and not the car's present
  // direction.
  originalForward = carBody.Object().Forward();
  // The joint sits on the car and not on this object, so it does not go away with the ball and has
  // to be destroyed separately.
  joint = carBody.Object().AddComponent<engine::FixedJoint>([&](engine::FixedJoint& fixed) {
    fixed.connectedBody = ballBody;
    fixed.enableCollision = false;
    fixed.massScale = 0.01f;
  });
  SetAnchor();
}

void Snowplow::SetAnchor() {
  if (!joint) return;
  const Vec3 f = originalForward;
  // For a car that faced along z, (0, 0, 1), the anchor is (0, -0.25, -1).
  joint->connectedAnchor = Vec3{-f.x, -0.25f - f.y, -f.z};
}

void Snowplow::OnUpdate() {
  if (OwnerHasLeft(owner)) return Object().Destroy();
  // attached tells a car that has vanished from one that was never found; just the first removes
  // the ball.
  if (attached && !playerBody) {
    // Its car is gone.
    attached = false;
    DestroySelf();
    return;
  }
  if (!playerBody) return;
  if (scaling) SetAnchor();
  lifeTime += Time::Delta();
  // scaling also guards the shrink: it is set here and not cleared again, so the tween starts
  // once. A ball still growing when its time is up finishes growing first.
  if (lifeTime >= duration && !scaling) {
    scaling = true;
    const Ref<Snowplow> self = this;
    tween::Scale(ball, 0.0f, shrinkTime).OnComplete([self] {
      if (self) self->DestroySelf();
    });
  }
  if (IsLocalPlayer() && snow) LeaveSnow();
}

void Snowplow::LeaveSnow() {
  const Vec3 at = ball->Position();
  const Vec3 moved = at - lastSpawnPosition;
  // Compares squares to spare a root: a piece is left after more than 1 unit of travel.
  if (Dot(moved, moved) <= 1) return;
  lastSpawnPosition = at;
  // The ray starts 30 percent of the way from the ball to the car: with the ball at 10 and the car
  // at 0, at 7.
  LeaveSnowPiece(owner, snow, at * 0.7f + playerBody->Position() * 0.3f, snowLayerMask);
}

// The joint goes on whichever peer calls this, while the object itself is removed by its owner.
void Snowplow::DestroySelf() {
  if (joint) joint->DestroyComponent();
  RemoveForAllPeers(*this);
}

// Covers the other ways out, such as an owner who has left, where DestroySelf is not called.
void Snowplow::OnDestroy() {
  if (joint) joint->DestroyComponent();
}

void SnowTrail::Describe(Schema<SnowTrail>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("duration", &SnowTrail::duration);
}

void SnowTrail::OnUpdate() {
  // The owner's peer keeps the time for all; the others do not count.
  if (!IsLocalPlayer()) return;
  lifeTime += Time::Delta();
  if (lifeTime >= duration) RemoveForAllPeers(*this);
}

void Snowball::AddTrail() {
  const Vec3 at = ball->Position();
  const Vec3 moved = at - lastTrailSpawnPosition;
  constexpr float kTrailStepSquared = 1.5f;
  // The limit is a squared distance, so the step is about 1.22 units.
  if (Dot(moved, moved) <= kTrailStepSquared) return;
  lastTrailSpawnPosition = at;
  LeaveSnowPiece(owner, trailObject, at, trailRaycastMask);
}

// The schema names no network base, so OnStart takes the owner from a NetworkComponent on the same
// object.
void SnowballDriveable::Describe(Schema<SnowballDriveable>& schema) {
  schema.Field("startImpulse", &SnowballDriveable::startImpulse);
  schema.Field("ballSteeringForce", &SnowballDriveable::ballSteeringForce);
  schema.Field("force", &SnowballDriveable::force);
  schema.Field("captureTime", &SnowballDriveable::captureTime);
}

// Puts the owner's car inside the ball. An early return leaves playerCaptured false, and then
// neither FreePlayer nor the trigger acts.
void SnowballDriveable::OnStart() {
  networkComponent = GetComponent<net::NetworkComponent>();
  snowball = GetComponent<Snowball>();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene || !networkComponent || !snowball) return;
  const auto player = scene->Players().find(networkComponent->owner);
  if (player == scene->Players().end() || !player->second) return;
  playerObject = player->second;
  vehicle = playerObject->GetComponent<VehicleController>();
  playerModel = playerObject->Find("Model");
  if (const Ref<SceneObject> bodyObject = playerObject->Find("Body")) {
    playerBody = bodyObject->GetComponent<RigidBody>();
  }
  ballBody = Object().GetComponentInChildren<RigidBody>();
  if (!ballBody || !playerBody) return;
  ballObject = ballBody->Object().Find("Ball");
  Vec3 ahead = playerBody->Object().Forward();
  // Keeps the push level, so that a car pointing uphill does not throw the ball into the air.
  ahead.y = 0;
  ballBody->AddForce(ahead * startImpulse * ballBody->mass);
  ballBody->maxAngularVelocity = 3;
  constexpr float kRideScale = 12;
  if (ballObject) tween::Scale(ballObject, kRideScale, 0.5f);
  playerObject->SetParent(&Object(), Keep::WorldPose);
  playerBody->SetPosition(ballBody->Position());
  playerBody->SetKinematic(true);
  playerBody->SetDetectCollisions(false);
  if (playerModel) {
    playerModel->SetPosition(Object().Position());
    if (const Ref<net::SyncTransform> follower = FollowerOf(playerModel)) {
      follower->SetEnabled(false);
    }
  }
  // Set last, once the car is really inside, because FreePlayer undoes the steps above.
  playerCaptured = true;
}

void SnowballDriveable::OnUpdate() {
  // ballBody is looked up after the snowball was found, so this test covers both.
  if (!ballBody) return;
  if (playerCaptured && !playerObject) {
    // Its driver's car is gone, and so is the ride.
    playerCaptured = false;
    DestroySelf();
    return;
  }
  const float dt = Time::Delta();
  const Vec3 v = ballBody->Velocity();
  const float m = ballBody->mass;
  const float s = vehicle ? vehicle->steer : 0;
  constexpr float kTopSpeed = 35;
  // A ball at rest has no direction, and normalizing a zero vector would give invalid numbers.
  const Vec3 n = Length(v) > 0 ? glm::normalize(v) : Vec3{0};
  // The drive fades with speed: full at rest, half at 17.5 and none from 35 on.
  const float k = Clamp01(1 - Length(v) / kTopSpeed);
  // Points sideways, level and as long as the horizontal speed, so a standing ball does not steer
  // and a fast one turns harder.
  const Vec3 c = Cross(v, kUp);
  const float steering = ballSteeringForce * s * m * dt;
  ballBody->AddForce({n.x * force * m * dt * k - c.x * steering, -c.y * steering,
                      n.z * force * m * dt * k - c.z * steering});
  constexpr float kPressDown = 100;
  // As an acceleration it presses a ball of any mass down alike.
  ballBody->AddForce(-kUp * kPressDown, ForceMode::Acceleration);
  if (ballObject)
    snowball->captureSphereRadius = ballObject->LocalScale().x * snowball->ColliderRadius();
  lifeTime += dt;
  // The other cars come out half a second before the driver, and no more are taken. With a
  // captureTime of 5 they leave at 4.5, the driver at 5, and the ball has shrunk away at 5.5.
  if (lifeTime > captureTime - 0.5f) {
    snowball->FreeAllPlayers();
    snowball->captureEnabled = false;
  }
  // FreePlayer clears playerCaptured, so this is entered once.
  if (lifeTime > captureTime && playerCaptured) {
    FreePlayer();
    if (!shrinking) {
      shrinking = true;
      const Ref<SnowballDriveable> self = this;
      tween::Scale(&ballBody->Object(), 0.0f, 0.5f).OnComplete([self] {
        if (self) self->DestroySelf();
      });
    }
  }
}

void SnowballDriveable::FreePlayer() {
  if (!playerObject || !playerCaptured) return;
  // Cleared before the work, so that the calls from the two OnDestroy methods do not free the
  // driver twice.
  playerCaptured = false;
  // Leaves the ball even when a body is missing, or the car would be destroyed along with its
  // parent.
  playerObject->SetParent(nullptr, Keep::WorldPose);
  if (!playerBody || !ballBody) return;
  const Vec3 v = ballBody->Velocity();
  const float heading = std::atan2(v.x, v.z) * kDegrees;
  const engine::Quat turn = FromEuler({0, heading, 0});
  const Vec3 at = ballBody->Position();
  // Comes before the velocity is set, since a kinematic body is not driven by one.
  playerBody->SetKinematic(false);
  playerBody->SetDetectCollisions(true);
  playerBody->SetPosition(at);
  playerBody->SetRotation(turn);
  // The driver keeps half the ball's speed: 30 becomes 15.
  playerBody->SetVelocity(v * 0.5f);
  if (playerModel) playerModel->SetPose(at, turn);
  Resync(playerModel);
  if (snowball) snowball->FreeAllPlayers();
}

// The peer that drives the vehicle removes the ball for all. If the vehicle is gone, each peer
// destroys its own copy.
void SnowballDriveable::DestroySelf() {
  if (vehicle && vehicle->IsLocalPlayer()) {
    if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
      scene->DestroyNetworkObject(&Object());
      return;
    }
  }
  if (!vehicle) Object().Destroy();
}

// Runs however the ball ends, so the car is no longer its child when the object goes.
void SnowballDriveable::OnDestroy() { FreePlayer(); }

// From inside the ball the driver still steals and delivers the crown, as the car itself would.
void SnowballDriveable::OnTriggerEnter(Collider& other) {
  if (!playerCaptured || !playerBody) return;
  // The car's collisions are off during the ride, so its collider is handed on by this trigger.
  const Ref<Collider> car = playerBody->GetComponent<Collider>();
  if (!car) return;
  // The crown is looked for from the root of what was touched, the drop zone on the touched object
  // itself.
  if (const Ref<VehicleTag> crown = VehicleTag::CrownOf(other.Object().Root())) {
    crown->HandleCollisionWithCollider(*car);
  } else if (const Ref<TagDropZone> zone = other.Object().GetComponent<TagDropZone>()) {
    zone->Deliver(*car);
  }
}

}  // namespace game
