#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace game {

/// What a shockwave reaches besides bodies.
class ShockwaveTarget : public Component {
 public:
  /// `source` is where the car that let it go stands.
  virtual void OnShockwaveHit(Vec3 source) = 0;
};

/// A roadside prop that cars knock flat, and that grows back.
class DestroyableLevelObject : public ShockwaveTarget, public ContactListener {
 public:
  static void Describe(Schema<DestroyableLevelObject>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnShockwaveHit(Vec3 source) override;

  void DestroyObject();
  bool IsDestroyed() const { return destroyed; }

 private:
  void HitBy(Collider& other);
  Routine DestroyAfter(float delay);

  Template<> destroyParticles;
  float fixDuration = 1;
  float fixDelay = 3;
  bool destroyed = false;
  float fixDelayTimer = 0;
  float fixTimer = 0;
  Vec3 startScale{1};
};

/// Tall grass that slows cars and is pressed flat, then grows back.
class Grass : public ShockwaveTarget, public ContactListener {
 public:
  static constexpr float FLATTEN_SPEED = 4;
  static constexpr float RECOVER_SPEED = 0.5f;
  static constexpr float DOWN_TIME = 3;

  static void Describe(Schema<Grass>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { RemoveAllBodies(); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnShockwaveHit(Vec3 source) override;

  void RemoveAllBodies();
  float Height() const { return height; }

 private:
  Routine ForceDownAfter(float delay);
  void Flatten(float speed);

  float velocityMultiplier = 0.7f;
  float linearDrag = 1;
  float angularDrag = 1;
  float height = 1;
  Ref<ParticleSystem> hitParticles;
  float downTimer = 0;
  std::vector<Ref<RigidBody>> bodies;
  bool forceDown = false;
};

/// Takes this peer's cars off the track and respawns them.
class KillTrigger : public Component, public ContactListener {
 public:
  static void Describe(Schema<KillTrigger>& schema);

  void OnTriggerEnter(Collider& other) override { KillPlayer(other); }
  void OnTriggerStay(Collider& other) override { KillPlayer(other); }

  void KillPlayer(Collider& other);
  Ref<SceneObject> FindClosestRespawn(Vec3 position) const;

 private:
  std::vector<Ref<SceneObject>> respawns;
};

/// Lets a loose body fall through the ground.
class Hole : public Component, public ContactListener {
 public:
  static void Describe(Schema<Hole>& schema);

  void OnTriggerEnter(Collider& other) override;
};

/// Makes a car heavier and less hindered by props, by its level.
class Heavy : public Component {
 public:
  static void Describe(Schema<Heavy>& schema);

  void OnStart() override;

  float extraMassMultiplier = 1;
  float obstacleSlowdownMultiplier = 1;
};

/// Takes an explosion away after a while.
class ExplodeCar : public Component {
 public:
  static void Describe(Schema<ExplodeCar>& schema);

  void OnStart() override;
};

}  // namespace game
