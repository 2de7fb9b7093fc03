#pragma once

#include "framework/util/modifiable_stat.h"
#include "modes/abilities/ability.h"
#include "modes/effects/body_scale.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

class ShieldEffect;
class SpawnHandler;

/// Spawns a field round the car that lifts and slows the others.
class UltimateGravityField : public Ability {
 public:
  static void Describe(Schema<UltimateGravityField>& schema);

  void StartEffect() override;

 private:
  Template<> gravityFieldPrefab;
};

/// Shrinks every other car to half its size, a tenth of its weight and less speed, and shields
/// its own.
class UltimateMinify : public Ability {
 public:
  static void Describe(Schema<UltimateMinify>& schema);

  void StartEffect() override;
  void EndEffect() override;
  void OnDestroy() override;

 private:
  struct Captured {
    Ref<VehicleController> vehicle;
    Ref<RigidBody> body;
    Ref<BodyScale> scale;
    BodyScale::Handle handle = 0;
  };

  static constexpr float kShrink = 0.5f;
  static constexpr float kMassFactor = 0.1f;

  void Release(bool gradually);

  float growDuration = 0.5f;
  float shrinkDuration = 0.5f;
  FloatStatMultiplier speedModifier{0.4f};
  std::vector<Captured> captured;
  Ref<ShieldEffect> shield;
};

/// Passes through obstacles to a free spot ahead, taking the crown from a carrier on the way.
class UltimatePhasing : public Ability {
 public:
  static void Describe(Schema<UltimatePhasing>& schema);

  void OnStart() override;
  void OnUpdate() override;
  bool Trigger() override;
  void StartEffect() override;
  void EndEffect() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  Vec3 GetEndPosition() const;

 private:
  bool IsBlocked(Vec3 center, Vec3 halfSize, engine::Quat rotation, int layer) const;
  void TakeCrown();
  void Move();

  LayerMask captureMask;
  Ref<Material> phasingMaterial;
  Template<> phasingTrailObject;
  LayerMask yPositionLayerMask = LayerMask::All();
  float distance = 30;

  Ref<RigidBody> playerBody;
  Ref<engine::BoxCollider> playerCollider;
  Ref<engine::BoxCollider> bumperCollider;
  Ref<SceneObject> model;
  Ref<Renderer> modelRenderer;
  Ref<Material> carMaterial;
  Ref<SpawnHandler> spawnHandler;
  int staticBackgroundLayer = 0;
  int staticBlockedLayer = 0;
  Vec3 startPosition{0};
  Vec3 endPosition{0};
  engine::Quat phaseRotation;
  Ref<SceneObject> trail;
  bool moveEnabled = true;
};

/// Rolls off a snowball that its driver steers from inside.
class UltimateSnowball : public Ability {
 public:
  static void Describe(Schema<UltimateSnowball>& schema);

  void StartEffect() override;
  void EndEffect() override;

 private:
  Template<> snowballPrefab;
  Vec3 spawnOffset{0, 0, 4};
  Ref<SceneObject> ballObject;
};

/// Holds a plough ball ahead of the car for a while, with a short boost.
class UltimateSnowplow : public Ability {
 public:
  static void Describe(Schema<UltimateSnowplow>& schema);

  void StartEffect() override;

 private:
  Template<> boostPrefab;
  Template<> snowballPrefab;
  Vec3 spawnOffset{0, 0, 3};
  Ref<SceneObject> ballObject;
};

}  // namespace game
