/*
 * Lifts the bodies around the owner's car for a set time and slows them with extra drag. OnStart
 * ties the field to the car and grows it, OnUpdate takes in and lets go of bodies until the time
 * is up, and EndEffect shrinks it before DestroyField removes it. A body in capturedBodies carries
 * gravityFieldDrag once, and Release takes the same amount off, so the value must not change while
 * bodies are held.
 */
#include "modes/forces/gravity_field.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "modes/effects/keep_upright.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// Long enough for a body that leaves the field to fall to the ground.
constexpr float kLandingSeconds = 2;

}  // namespace

void GravityField::Describe(Schema<GravityField>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("captureMask", &GravityField::captureMask);
  schema.Field("liftForce", &GravityField::liftForce);
  schema.Field("gravityFieldDrag", &GravityField::gravityFieldDrag);
  schema.Field("growDuration", &GravityField::growDuration);
  schema.Field("shrinkDuration", &GravityField::shrinkDuration);
  schema.Field("duration", &GravityField::duration);
}

// DeserializeCreate reads back this one float, so that each peer times the field by the same
// duration.
void GravityField::SerializeCreate(net::NetworkWriter& writer) { writer.Put<float>(duration); }

void GravityField::DeserializeCreate(net::NetworkReader& reader) { duration = reader.GetFinite(); }

void GravityField::OnStart() {
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    const auto player = scene->Players().find(owner);
    if (player != scene->Players().end() && player->second) {
      ownerVehicle = player->second->GetComponent<VehicleController>();
    }
  }
  // With no car found through the scene's players, the parents are searched; if that fails too,
  // the field stays where it is.
  if (!ownerVehicle) ownerVehicle = Object().GetComponentInParent<VehicleController>();
  if (ownerVehicle && ownerVehicle->bodySyncTransform) {
    Object().SetParent(ownerVehicle->bodySyncTransform, Keep::WorldPose);
    Object().SetLocalPosition({});
  }
  Object().SetLocalScale(Vec3{0});
  tween::Scale(&Object(), 1.0f, growDuration);
}

void GravityField::OnUpdate() {
  if (!fieldActive) return;
  lifeTime += Time::Delta();
  if (lifeTime >= duration) return EndEffect();
  // It follows the car, but not its turning.
  Object().SetRotation({});
  const Ref<RigidBody> ownBody = ownerVehicle ? ownerVehicle->body : nullptr;
  const float ownHeight = ownBody ? ownBody->Position().y : Object().Position().y;

  // The sphere below has its full radius from the start, whatever scale the growth has reached.
  std::vector<Ref<RigidBody>> overlapBodies;
  for (const Ref<Collider>& collider :
       engine::physics::OverlapSphere(Object().Position(), kRadius, captureMask)) {
    const Ref<RigidBody> body = collider ? collider->Object().GetComponent<RigidBody>() : nullptr;
    if (!body || body == ownBody) continue;
    // Held upright until it has come down, so that a knock in the air does not land it on its roof.
    KeepUpright::For(*body, kLandingSeconds);
    overlapBodies.push_back(body);
    // The same body is found again frame after frame, so the drag is added only when it enters the
    // list.
    if (std::ranges::find(capturedBodies, body) == capturedBodies.end()) {
      capturedBodies.push_back(body);
      body->drag += gravityFieldDrag;
    }
    const float lift = liftForce.Evaluate(std::abs(body->Position().y - ownHeight));
    // The factor of mass gives light and heavy bodies the same acceleration: a lift of 12 on a
    // mass of 1000 is a force of 12000.
    body->AddForce(kUp * lift * body->mass);
  }
  std::erase_if(capturedBodies, [&](const Ref<RigidBody>& body) {
    if (!body) return true;
    if (std::ranges::find(overlapBodies, body) != overlapBodies.end()) return false;
    Release(*body);
    return true;
  });
}

void GravityField::Release(RigidBody& body) const { body.drag -= gravityFieldDrag; }

void GravityField::EndEffect() {
  // Stops OnUpdate, which would otherwise capture bodies again while the field shrinks.
  fieldActive = false;
  for (const Ref<RigidBody>& body : capturedBodies) {
    if (body) Release(*body);
  }
  capturedBodies.clear();
  const Ref<GravityField> self = this;
  tween::Scale(&Object(), 0.0f, shrinkDuration).OnComplete([self] {
    // The field may be gone before the tween completes.
    if (self) self->DestroyField();
  });
}

void GravityField::DestroyField() {
  if (!IsLocalPlayer()) return;
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    scene->DestroyNetworkObject(&Object());
  } else {
    Object().Destroy();
  }
}

void GravityField::OnDestroy() {
  // Covers a field removed before its time; after EndEffect the list is empty, so no drag is taken
  // off twice.
  for (const Ref<RigidBody>& body : capturedBodies) {
    if (body) Release(*body);
  }
  capturedBodies.clear();
}

}  // namespace game
