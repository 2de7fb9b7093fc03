#pragma once

#include "framework/util/modifiable_stat.h"
#include "net/scene/network_component.h"

namespace engine {

class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

class BoostEffect;
class CollisionEventSource;
class ShieldEffect;
class VehicleController;

/// The crown of the crown-tag mode, free on the ground or carried on a car's roof. The peer that
/// simulates the crown's owner hands it to the first car of another player that touches it: a free
/// one once its countdown has run out, a carried one once its carrier's shield has gone. The
/// carrier drives slower, earns points twice a second, and pushes the cars around away as it takes
/// the crown.
class VehicleTag : public net::NetworkComponent {
 public:
  using ObjectTaggedDelegate = Event<Ref<SceneObject>>;

  static void Describe(Schema<VehicleTag>& schema);
  /// The crown on a car or under an object, unless it is already on its way out.
  static Ref<VehicleTag> CrownOf(SceneObject& object);
  static bool LocalCarHoldsCrown();

  void OnEnable() override { live = true; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SerializeCreate(net::NetworkWriter& writer) override;
  void DeserializeCreate(net::NetworkReader& reader) override;

  void HandleCollision(const Collision& collision);
  void HandleCollisionWithCollider(Collider& other);
  /// Removes it on every peer; from now on it counts as gone, so that no second taker in the same
  /// frame makes a second crown.
  void HandOver();
  bool IsHandedOver() const { return handedOver; }
  bool IsCarried() const { return bool(vehicle); }

  void ApplyShockwave();
  void RemoveShield();
  void StartSpawn();
  void FinishSpawn();
  void UpdateSpawnProgress();

  /// Raised as a crown starts: with its carrier's car, or with the free crown itself.
  static inline ObjectTaggedDelegate OnObjectTagged;

  Ref<RigidBody> body;
  Ref<SceneObject> activeEffect;
  Ref<SceneObject> spawnEffect;
  Ref<SceneObject> spawnProgressEffect;
  Ref<SceneObject> model;
  Ref<engine::WorldText> spawnTimerText;
  Ref<engine::SpriteRenderer> spawnProgressImage;
  float shieldDuration = 2;
  Template<> miniBoostPrefab;
  Ref<CollisionEventSource> collisionEventSource;
  float disableTimer = 0;
  /// The length of the spawn countdown, set by whoever creates it.
  float spawnTime = 0;
  Ref<VehicleController> vehicle;
  FloatStatMultiplier speedMul{0.7f};
  bool isAttached = false;
  Ref<ShieldEffect> tagCaptureShield;
  Ref<BoostEffect> tagCaptureBoost;
  Ref<ParticleSystem> knockbackParticles;
  Ref<AudioSource> tagSfx;
  float scoreTimer = 0;
  float removeShieldTimer = 0;

 private:
  void Subscribe();
  void StartCarried();
  void StartFree();
  void GiveCaptureBoostAndShield();

  Subscription collisionEnter;
  Subscription collisionStay;
  Subscription triggerEnter;
  Subscription triggerStay;
  bool handedOver = false;
  /// Enabled: one that is going, with its car or on its own, no longer counts.
  bool live = false;
};

}  // namespace game
