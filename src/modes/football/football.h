#pragma once

#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace net {
class NetworkBody;
}

namespace game {

class CollisionEventSource;

/// The ball of the football mode. The peer that simulates its body kicks it on from each car that
/// hits it and counts it into a goal, after which a new ball starts at the centre and this one
/// goes.
class Football : public net::NetworkComponent {
 public:
  static void Describe(Schema<Football>& schema);

  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;

  Ref<net::NetworkBody> body;
  /// The change of the ball's speed by the speed of the car that hits it.
  Curve kickForce;
  Ref<CollisionEventSource> collisionEventSource;
  /// Seconds until a scored ball goes; below zero while none is due.
  float destroyTimer = -1;

 private:
  bool SimulatesBall() const;
  void Kick(const Collision& collision);
  void EnterGoal(Collider& other);

  Subscription collisionSubscription;
  Subscription triggerSubscription;
};

/// A goal of the football mode, on a trigger tagged "Target".
class GoalZone : public Component {
 public:
  static void Describe(Schema<GoalZone>& schema);

  /// The side it belongs to: 0 Red, 1 Blue.
  int team = 0;
};

}  // namespace game
