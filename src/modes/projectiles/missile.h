#pragma once

#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace game {

/// What an ability throws from a car. Every peer simulates its own copy.
class Throwable : public net::NetworkComponent {
 public:
  static void Describe(Schema<Throwable>& schema);
};

/// Flies off along its nose and knocks the first car of another player that it meets up into the
/// air, then bursts. Each peer removes its own copy.
class Missile : public Throwable {
 public:
  static void Describe(Schema<Missile>& schema);

  void OnStart() override;
  void OnUpdate() override;

 private:
  static constexpr float kHitRadius = 2.5f;
  static constexpr float kKnock = 50;

  void Burst();
  void TestHit();

  Ref<RigidBody> body;
  Ref<SceneObject> ball;
  Template<> effect;
  float initialImpulse = 1000;
  float maxLifeTime = 3;
  LayerMask captureMask = LayerMask::All();

  bool hitSomething = false;
  float lifeTime = 0;
};

}  // namespace game
