#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace game {

class ScriptableEvent;

}  // namespace game

namespace engine {
class HingeJoint;
}  // namespace engine

namespace game {

/// One end of a pair: a body that enters is put at the partner a moment later, turned as the pair
/// is turned, with its speed kept.
class Portal : public net::NetworkComponent, public ContactListener {
 public:
  struct TeleportCommand {
    float timer = 0;
    Ref<RigidBody> body;
  };

  static constexpr float kDelay = 0.2f;

  static void Describe(Schema<Portal>& schema);

  Portal() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void LinkTo(Portal& partner);
  /// One just delivered here, which this portal must not send back.
  void AddIncomingBody(RigidBody& body);
  Ref<Portal> Partner() const { return teleportTo; }

 private:
  void Teleport(RigidBody& body) const;

  LayerMask teleportMask = LayerMask::All();
  Ref<Portal> teleportTo;
  Template<> teleportEffect;
  Ref<ScriptableEvent> teleportEvent;
  Ref<AudioSource> teleportSfx;
  std::vector<TeleportCommand> commands;
  std::vector<Ref<RigidBody>> incomingBodies;
};

/// Keeps bodies at a distance from its centre and swings them round it.
class RigidBodyAttractor : public Component, public ContactListener {
 public:
  static void Describe(Schema<RigidBodyAttractor>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void UpdateCaptured(RigidBody& body) const;

 private:
  struct CapturedBody {
    Ref<RigidBody> body;
    int layer = 0;
  };

  float targetDistance = 5;
  float smoothDistance = 2;
  float attractImpulse = 2;
  float attractForce = 20;
  float rotateForce = 10;
  LayerMask captureMask = LayerMask::All();
  Ref<RigidBody> myBody;
  std::vector<CapturedBody> bodies;
};

/// Lifts a body above itself and spins it on a hinge until it is destroyed, then throws it off.
class RigidBodyCapturer : public Component, public ContactListener {
 public:
  static void Describe(Schema<RigidBodyCapturer>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  float CurrentRotationSpeed() const;
  int CapturedBodies() const { return static_cast<int>(bodies.size()); }

 private:
  struct Held {
    Ref<RigidBody> body;
    int layer = 0;
    Ref<engine::HingeJoint> joint;
  };

  void Capture(RigidBody& body);
  void ReleaseBody(Held& entry) const;

  Vec3 captureOffset{0, 5, 0};
  float rotationSpeed = 200;
  Vec3 rotationAxis{1, 0, 0};
  Curve rotationSpeedCurveOverTime;
  bool enableCollisions = true;
  float duration = -1;
  Vec3 endVelocityMin{0};
  Vec3 endVelocityMax{0};
  bool setEndVelocity = false;
  bool setGhostModeInEnd = false;
  LayerMask captureMask = LayerMask::All();
  std::string captureLayerName = "BlockingOnly";
  int captureLayer = 0;
  Ref<RigidBody> myBody;
  std::vector<Held> bodies;
  float timer = 0;
};

/// Fires a named event once its capturer holds enough bodies.
class CapturerEvent : public Component {
 public:
  static void Describe(Schema<CapturerEvent>& schema);

  void OnStart() override;

 private:
  Routine CaptureEvent();

  Ref<ScriptableEvent> myEvent;
  int bodiesCaptured = 2;
  Ref<RigidBodyCapturer> capturer;
};

}  // namespace game
