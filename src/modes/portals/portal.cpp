/*
 * Moves, swings or holds physics bodies that enter a trigger. A portal queues a body, waits, then
 * places it at its partner, and sends its link to other peers as a component id. An attractor
 * keeps a list of bodies inside it and pushes them every update, while a capturer hangs them on
 * hinges and lets go when it is destroyed. A small watcher polls a capturer's count and fires an
 * event. Attractor and capturer find their own body in OnStart and take in nothing without it.
 */
#include "modes/portals/portal.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "framework/assets/scriptable_event.h"
#include "modes/effects/shield_effect.h"
#include "net/bodies/network_body.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/cameras/camera_see_through_target.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

// Asked only when a body enters an attractor or capturer, so a shield gained later does not free
// one already held.
bool IsShielded(const RigidBody& body) { return bool(body.Object().GetComponent<ShieldEffect>()); }

/// The see-through look of a car of the local human's, if the body is one's.
Ref<CameraSeeThroughTarget> LocalSeeThrough(const RigidBody& body) {
  // The controller is looked for on the root, because the body may sit on a child object of the
  // car.
  const Ref<VehicleController> vehicle = body.Object().Root().GetComponent<VehicleController>();
  if (!vehicle || !vehicle->IsLocalHumanPlayer()) return nullptr;
  return vehicle->Object().GetComponentInChildren<CameraSeeThroughTarget>();
}

}  // namespace

void Portal::Describe(Schema<Portal>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("teleportMask", &Portal::teleportMask);
  schema.Field("teleportTo", &Portal::teleportTo);
  schema.Field("teleportEffect", &Portal::teleportEffect);
  schema.Field("teleportEvent", &Portal::teleportEvent);
  schema.Field("teleportSfx", &Portal::teleportSfx);
}

// Links one way only, so a pair needs a call on each portal. The dirty bit asks for this component
// to be sent, which carries the new partner to the other peers.
void Portal::LinkTo(Portal& partner) {
  teleportTo = &partner;
  networkBitsDirty = 1;
}

// Each call excuses one entry, which OnTriggerEnter uses up.
void Portal::AddIncomingBody(RigidBody& body) { incomingBodies.emplace_back(&body); }

void Portal::OnTriggerEnter(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  if (!teleportTo || !body || !teleportMask.Contains(body->Object().Layer())) return;
  const auto incoming = std::ranges::find(incomingBodies, body);
  // A body just delivered here sets off this trigger by arriving. That entry is swallowed and its
  // mark removed, so the body does not bounce between the portals, yet can travel again when it
  // next enters.
  if (incoming != incomingBodies.end()) {
    incomingBodies.erase(incoming);
    return;
  }
  commands.push_back({kDelay, body});
  if (teleportEffect) Instantiate(teleportEffect, &Object());
  if (teleportSfx) teleportSfx->Play();
  const Ref<net::NetworkBody> networkBody = body->Object().GetComponent<net::NetworkBody>();
  // The event is for the local human's own body, while the effect and sound above play for any
  // body that is accepted.
  if (teleportEvent && networkBody && networkBody->IsLocalHumanPlayer()) teleportEvent->Invoke();
}

void Portal::OnUpdate() {
  for (auto command = commands.rbegin(); command != commands.rend();) {
    command->timer -= Time::Delta();
    if (command->timer > 0) {
      ++command;
      continue;
    }
    // The body or the partner may have gone during the delay, in which case the command is dropped
    // without a move.
    if (command->body && teleportTo) Teleport(*command->body);
    // A reverse iterator's base lies one past its element, so the next one's base is the element
    // itself. Erasing index 1 of 3 returns the old index 2, now at 1, and the reverse iterator
    // made from it reads index 0, the next to visit.
    command = decltype(command)(commands.erase(std::next(command).base()));
  }
}

void Portal::Teleport(RigidBody& body) const {
  // The mark has to be in place before the move, since arriving is what triggers the partner.
  teleportTo->AddIncomingBody(body);
  // Undoes this portal's rotation and applies the partner's. With this one at yaw 30 and the
  // partner at 90 the turn is 60, so a body at yaw 45 comes out at 105.
  const engine::Quat turn = teleportTo->Object().Rotation() * glm::inverse(Object().Rotation());
  body.SetPosition(teleportTo->Object().Position());
  body.SetRotation(turn * body.Rotation());
}

void Portal::Serialize(net::NetworkWriter& writer) {
  // Deserialize reads this same single 32-bit value, so the two must change together.
  writer.Put<std::int32_t>(teleportTo ? teleportTo->id : net::kNoComponent);
}

void Portal::Deserialize(net::NetworkReader& reader, net::PlayerId /*sender*/) {
  const auto partnerId = reader.Get<std::int32_t>();
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  // Without a network scene the id cannot be looked up, and any earlier link is cleared.
  teleportTo = scene ? scene->GetNetworkComponentById(partnerId).As<Portal>() : nullptr;
}

void RigidBodyAttractor::Describe(Schema<RigidBodyAttractor>& schema) {
  schema.Field("targetDistance", &RigidBodyAttractor::targetDistance);
  schema.Field("smoothDistance", &RigidBodyAttractor::smoothDistance);
  schema.Field("attractImpulse", &RigidBodyAttractor::attractImpulse);
  schema.Field("attractForce", &RigidBodyAttractor::attractForce);
  schema.Field("rotateForce", &RigidBodyAttractor::rotateForce);
  schema.Field("captureMask", &RigidBodyAttractor::captureMask);
}

void RigidBodyAttractor::OnStart() {
  if (const Ref<Collider> own = GetComponent<Collider>()) myBody = own->AttachedBody();
}

void RigidBodyAttractor::OnTriggerEnter(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  // Kinematic bodies do not answer to forces, so holding one would do nothing.
  if (!myBody || !body || body == myBody || other.IsTrigger() || body->IsKinematic()) return;
  SceneObject& object = body->Object();
  if (object.IsStatic() || !captureMask.Contains(object.Layer()) || IsShielded(*body)) return;
  // A body with several colliders enters once for each, but is listed once and gets a single
  // starting pull.
  if (std::ranges::find(bodies, body, &CapturedBody::body) != bodies.end()) return;
  bodies.push_back({body, object.Layer()});
  const Vec3 toCentre = myBody->Position() - body->Position();
  // A body exactly at the centre has no direction to normalize and would be given an invalid
  // velocity.
  if (Length(toCentre) > 0) {
    body->AddForce(glm::normalize(toCentre) * attractImpulse, ForceMode::VelocityChange);
  }
}

void RigidBodyAttractor::OnTriggerExit(Collider& other) {
  const auto found = std::ranges::find(bodies, other.AttachedBody(), &CapturedBody::body);
  if (found != bodies.end()) bodies.erase(found);
}

void RigidBodyAttractor::OnUpdate() {
  // Clears out bodies that no longer exist before the loop below dereferences them.
  std::erase_if(bodies, [](const CapturedBody& held) { return !held.body; });
  for (const CapturedBody& held : bodies) UpdateCaptured(*held.body);
}

void RigidBodyAttractor::UpdateCaptured(RigidBody& body) const {
  if (!myBody) return;
  const Vec3 toCentre = myBody->Position() - body.Position();
  const float distance = Length(toCentre);
  if (distance <= 0) return;
  const Vec3 inwards = toCentre / distance;
  // The pull fades near the target distance instead of flipping at full strength. With target 5,
  // smoothing 2 and force 20, a body at 8 is pulled in with 20, at 6 with 10, and at 4 is pushed
  // out with 10.
  const float share = Clamp01(std::abs(targetDistance - distance) / smoothDistance);
  // Too close is pushed out, too far pulled in.
  const float pull = attractForce * share * (distance < targetDistance ? -1.0f : 1.0f);
  const Vec3 right = myBody->Rotation() * kRight;
  // The cross product is at right angles to both the inward line and this body's right axis, so it
  // drives the body round that axis. It shrinks to nothing for a body lying on the axis.
  // Acceleration mode makes mass irrelevant.
  body.AddForce(inwards * pull + rotateForce * Cross(inwards, right), ForceMode::Acceleration);
}

void RigidBodyCapturer::Describe(Schema<RigidBodyCapturer>& schema) {
  schema.Field("captureOffset", &RigidBodyCapturer::captureOffset);
  schema.Field("rotationSpeed", &RigidBodyCapturer::rotationSpeed);
  schema.Field("rotationAxis", &RigidBodyCapturer::rotationAxis);
  schema.Field("rotationSpeedCurveOverTime", &RigidBodyCapturer::rotationSpeedCurveOverTime);
  schema.Field("enableCollisions", &RigidBodyCapturer::enableCollisions);
  schema.Field("duration", &RigidBodyCapturer::duration);
  schema.Field("endVelocityMin", &RigidBodyCapturer::endVelocityMin);
  schema.Field("endVelocityMax", &RigidBodyCapturer::endVelocityMax);
  schema.Field("setEndVelocity", &RigidBodyCapturer::setEndVelocity);
  schema.Field("setGhostModeInEnd", &RigidBodyCapturer::setGhostModeInEnd);
  schema.Field("captureMask", &RigidBodyCapturer::captureMask);
  schema.Field("captureLayerName", &RigidBodyCapturer::captureLayerName);
}

void RigidBodyCapturer::OnStart() {
  if (const Ref<Collider> own = GetComponent<Collider>()) myBody = own->AttachedBody();
  captureLayer = LayerNamed(captureLayerName);
}

// The curve runs over the capturer's own time, not that of each capture. With a duration of 4, a
// timer of 1 reads the curve at 0.25 and a timer of 6 reads it at 1; a duration of 0 or less means
// constant speed.
float RigidBodyCapturer::CurrentRotationSpeed() const {
  if (duration <= 0) return rotationSpeed;
  return rotationSpeed * rotationSpeedCurveOverTime.Evaluate(Clamp01(timer / duration));
}

void RigidBodyCapturer::OnTriggerEnter(Collider& other) {
  if (!IsEnabled() || !myBody) return;
  const Ref<RigidBody> body = other.AttachedBody();
  if (!body || body == myBody) return;
  SceneObject& object = body->Object();
  if (object.IsStatic() || !captureMask.Contains(object.Layer()) || IsShielded(*body)) return;
  // An entry whose joint is gone does not count as holding, so its body can be caught again.
  const auto holds = [&](const Held& held) { return held.joint && held.body == body; };
  if (std::ranges::any_of(bodies, holds)) return;
  Capture(*body);
}

void RigidBodyCapturer::Capture(RigidBody& body) {
  // A held car is drawn in its own paint.
  if (const Ref<CameraSeeThroughTarget> seeThrough = LocalSeeThrough(body)) {
    seeThrough->OnTargetVisible();
  }
  SceneObject& object = body.Object();
  // Each further car hangs higher, so that two let go at once do not end up inside each other.
  constexpr float kStackGap = 2.5f;
  // The count is read before this body is added: with an offset of 5 up, the first hangs at 5 and
  // the third at 10.
  const Vec3 stacked = captureOffset + kUp * (kStackGap * static_cast<float>(CapturedBodies()));
  body.SetPosition(myBody->Position() + stacked);
  body.SetRotation(myBody->Rotation());
  const Ref<engine::HingeJoint> joint = object.AddComponent<engine::HingeJoint>([&](auto& hinge) {
    hinge.connectedBody = myBody;
    // The holder's position in the body's own frame, so the body swings round the holder and not
    // round itself. It is worked out after the body has been placed.
    hinge.anchor = object.PointToLocal(myBody->Position());
    hinge.axis = rotationAxis;
    // A spinning car must not tip the one that holds it, which has no way back onto its wheels.
    hinge.connectedMassScale = 0.01f;
    hinge.motorForce = 1'000'000;
    hinge.motorSpeed = rotationSpeed;
  });
  // The layer must be recorded before SetLayer below replaces it, as ReleaseBody puts it back.
  bodies.push_back({&body, object.Layer(), joint});
  body.SetDetectCollisions(enableCollisions);
  object.SetLayer(captureLayer);
}

void RigidBodyCapturer::OnUpdate() {
  timer += Time::Delta();
  for (auto held = bodies.rbegin(); held != bodies.rend(); ++held) {
    if (held->joint) held->joint->motorSpeed = CurrentRotationSpeed();
  }
}

void RigidBodyCapturer::OnDestroy() {
  // Those let go together are set down side by side, or they would land inside each other.
  constexpr float kSpread = 6;
  // Centres the row on the holder: three bodies shift by -6, 0 and 6, two by -3 and 3, and a
  // single one stays put.
  const float middle = (static_cast<float>(bodies.size()) - 1) / 2;
  const Vec3 across = myBody ? myBody->Rotation() * kRight : kRight;
  for (size_t i = 0; i < bodies.size(); ++i) {
    Held& held = bodies[i];
    if (held.joint && held.body) {
      held.body->SetPosition(held.body->Position() +
                             across * (kSpread * (static_cast<float>(i) - middle)));
    }
    ReleaseBody(held);
  }
}

void RigidBodyCapturer::ReleaseBody(Held& entry) const {
  // Nothing to undo for a body that is gone or was already let go.
  if (!entry.joint || !entry.body) return;
  RigidBody& body = *entry.body;
  body.Object().SetLayer(entry.layer);
  if (const Ref<VehicleController> vehicle =
          body.Object().Root().GetComponent<VehicleController>()) {
    if (const Ref<CameraSeeThroughTarget> seeThrough = LocalSeeThrough(body)) {
      seeThrough->OnTargetHidden();
    }
    vehicle->SetEnabled(true);
    if (setGhostModeInEnd) {
      if (const Ref<SpawnHandler> ghost =
              vehicle->Object().GetComponentInChildren<SpawnHandler>()) {
        ghost->BeginGhost(-1);
      }
    }
  }
  // The hinge goes at once, before the body is moved and given a velocity, or it would still tie
  // the body to the holder.
  entry.joint->DestroyComponentNow();
  entry.joint = nullptr;
  constexpr float kReleaseHeight = 5;
  if (myBody) {
    Vec3 position = body.Position();
    // Lifts the body clear of the holder but never lowers it: with the holder at height 2, a body
    // at 3 goes to 7 and one at 12 stays.
    position.y = std::max(position.y, myBody->Position().y + kReleaseHeight);
    body.SetPosition(position);
  }
  body.SetDetectCollisions(true);
  if (!setEndVelocity || !myBody) return;
  Random& random = Random::Shared();
  // Each axis is drawn separately, in a frame that faces the way the holder is travelling rather
  // than the way it points.
  const Vec3 local{random.Range(endVelocityMin.x, endVelocityMax.x),
                   random.Range(endVelocityMin.y, endVelocityMax.y),
                   random.Range(endVelocityMin.z, endVelocityMax.z)};
  const Vec3 travel = myBody->Velocity();
  const engine::Quat frame =
      Length(travel) > 0 ? LookRotation(glm::normalize(travel), kUp) : engine::Quat{};
  body.SetVelocity(frame * local);
}

void CapturerEvent::Describe(Schema<CapturerEvent>& schema) {
  schema.Field("myEvent", &CapturerEvent::myEvent);
  schema.Field("bodiesCaptured", &CapturerEvent::bodiesCaptured);
}

void CapturerEvent::OnStart() {
  capturer = GetComponent<RigidBodyCapturer>();
  if (capturer) StartRoutine(CaptureEvent());
}

// Looks at the count once a frame, waits one frame more and fires once. The capturer never removes
// entries from its list, so a count once reached does not fall again.
Routine CapturerEvent::CaptureEvent() {
  while (capturer && capturer->CapturedBodies() < bodiesCaptured) co_await NextFrame();
  co_await NextFrame();
  if (myEvent) myEvent->Invoke();
}

}  // namespace game
