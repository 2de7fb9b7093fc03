#pragma once

#include "engine/physics/contact_listener.h"
#include "racing/boosts/exhaust_flames.h"

namespace game {

/// On a car's body: hitting other cars charges a boost, which fires once the hitting has stopped.
/// Only the local human's car has it working.
class CollisionBoost : public Component, public ContactListener {
 public:
  static void Describe(Schema<CollisionBoost>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool Counts(const Collision& collision) const;
  float FlameSize() const;
  void Fire();

  Template<> boostPrefab;

  Ref<VehicleController> vehicle;
  ExhaustFlames flames;
  RoutineHandle flamesOut;
  int collisionLayer = 0;
  float boostForce = 0;

  Ref<RigidBody> previousHit;
  float clearPreviousHitTimer = 0;
  float applyBoostTimer = 0;
  double lastBoostTime = 0;
  float boostLevel = 0;
  float boostDuration = 0;
};

}  // namespace game
