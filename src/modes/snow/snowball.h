#pragma once

#include "engine/physics/contact_listener.h"
#include "modes/projectiles/missile.h"

namespace engine {
class FixedJoint;
class SphereCollider;
}  // namespace engine

namespace game {

class VehicleController;

/// A ball that rolls off from a car, grows, and swallows the other players' cars that come near;
/// they ride inside until it melts, and are then set down round it. The peer that drives a car
/// decides its capture and tells the others.
class Snowball : public Throwable {
 public:
  enum class SnowballEffect { NONE, CAPTURE, FREEZE };

  struct CaptureStateChangedEvent {
    static constexpr std::string_view kName = "Snowball+CaptureStateChangedEvent";
    std::int32_t componentId = 0;
    net::PlayerId playerId = 0;
  };

  static void Describe(Schema<Snowball>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void CapturePlayer(SceneObject& playerRoot, RigidBody& playerBody);
  void FreeAllPlayers();
  bool Holds(const SceneObject& playerRoot) const;
  float ColliderRadius() const;

  Ref<SceneObject> ball;
  float captureSphereRadius = 3;
  bool captureEnabled = true;

 private:
  void OnReceiveCaptureStateChangedEvent(const CaptureStateChangedEvent& packet);
  void ScanForCars();
  void KnockCrownOff(SceneObject& car);
  void Melt();
  void AddTrail();
  void RemoveForAll();
  Routine ResetOrientation(Ref<SceneObject> model, Ref<RigidBody> body, Vec3 position, float angle);

  Ref<RigidBody> body;
  Ref<engine::SphereCollider> sphereCollider;
  std::vector<Ref<SceneObject>> capturedPlayerObjects;
  Ref<ParticleSystem> meltParticles;
  bool enableMelting = true;
  float initialImpulse = 800;
  float growTime = 0.5f;
  float maxLifeTime = 8;
  SnowballEffect effect = SnowballEffect::CAPTURE;
  std::vector<net::PlayerId> capturedPlayerIds;
  float lifeTime = 0;
  bool hit = false;
  float hitTimer = 0;
  bool melting = false;
  float meltTimer = 0;
  LayerMask captureMask = LayerMask::All();
  bool scaling = false;
  Template<> trailObject;
  LayerMask trailRaycastMask = LayerMask::All();
  Vec3 lastTrailSpawnPosition{0};
};

/// A plough ball held ahead of its car by a joint, which leaves snow on the ground.
class Snowplow : public net::NetworkComponent {
 public:
  static void Describe(Schema<Snowplow>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Attach(RigidBody& carBody);
  void DestroySelf();

 private:
  void SetAnchor();
  void LeaveSnow();

  Ref<SceneObject> ball;
  float duration = 4;
  float growTime = 0.3f;
  float shrinkTime = 0.3f;
  Template<> snow;
  LayerMask snowLayerMask = LayerMask::All();
  Ref<engine::FixedJoint> joint;
  Ref<RigidBody> ballBody;
  float lifeTime = 0;
  Ref<RigidBody> playerBody;
  bool attached = false;
  bool scaling = false;
  Vec3 originalForward{0, 0, 1};
  Vec3 lastSpawnPosition{0};
};

/// A patch of snow that goes after a while.
class SnowTrail : public net::NetworkComponent {
 public:
  static void Describe(Schema<SnowTrail>& schema);

  void OnUpdate() override;

 private:
  float duration = 5;
  float lifeTime = 0;
};

/// The snowball of the snowball ultimate: its owner's car rides inside and steers it.
class SnowballDriveable : public Component, public ContactListener {
 public:
  static void Describe(Schema<SnowballDriveable>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

  void FreePlayer();
  void DestroySelf();

 private:
  float startImpulse = 600;
  float ballSteeringForce = 40;
  float force = 60;
  float captureTime = 6;
  Ref<SceneObject> playerObject;
  Ref<SceneObject> playerModel;
  Ref<RigidBody> ballBody;
  Ref<SceneObject> ballObject;
  Ref<RigidBody> playerBody;
  Ref<Snowball> snowball;
  Ref<net::NetworkComponent> networkComponent;
  Ref<VehicleController> vehicle;
  float lifeTime = 0;
  bool playerCaptured = false;
  bool shrinking = false;
};

}  // namespace game
