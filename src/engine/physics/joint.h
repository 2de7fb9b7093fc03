#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace physics {
class Constraint;
class PhysicsWorld;
}  // namespace physics

/// Ties the body on its object to another. It takes hold at the next physics step, as the two
/// stand then, and lets go when either body ends. Every field may change at any time.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;
  static void Describe(Schema<Joint>& schema);

  void OnEnable() override;
  void OnDisable() override;

  /// With none, the body is tied to the world.
  Ref<RigidBody> connectedBody;
  /// Each anchor is in its body's own space, and so follows that body's scale.
  Vec3 anchor{0};
  /// With none, it is wherever `anchor` is when the joint takes hold.
  std::optional<Vec3> connectedAnchor;
  /// How readily each body gives way to this joint: at 0.01 it acts a hundred times as heavy.
  float massScale = 1;
  float connectedMassScale = 1;
  /// Whether the two bodies still collide with each other.
  bool enableCollision = false;

 protected:
  virtual void SetKindOf(physics::Constraint& constraint) const = 0;

 private:
  friend class physics::PhysicsWorld;

  void Refresh();
  void TakeHold(RigidBody& ownBody);
  void LetGo();

  std::unique_ptr<physics::Constraint> constraint;
  Ref<RigidBody> heldBody;
};

}  // namespace engine
