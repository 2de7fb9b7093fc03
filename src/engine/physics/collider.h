#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class btCollisionShape;

namespace engine {

class RigidBody;

namespace physics {
class PhysicsWorld;
struct Pose;
struct Shape;
}  // namespace physics

/// A solid or a trigger volume on its object's layer, following its object's transform and scale.
/// It belongs to the nearest `RigidBody` at or above its object, if there is one.
class Collider : public Component {
 public:
  /// After bodies and before the game, whose `OnCreate` finds both ready.
  static constexpr int kOrder = -1000;

  Collider();
  ~Collider() override;
  static void Describe(Schema<Collider>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnObjectChanged(ObjectChange change) override;
  void OnMoved() override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);
  /// Two surfaces grip by the geometric mean of their frictions.
  float Friction() const { return friction; }
  void SetFriction(float value);
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 value);

  Ref<RigidBody> AttachedBody() const;
  Bounds WorldBounds() const;
  /// `point` itself when it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

  virtual bool IsConvex() const { return true; }
  /// Three corners per triangle of its surface, in the world.
  std::vector<Vec3> Triangles() const;

 protected:
  /// Its form at a scale, whose parts may be negative or zero.
  virtual std::unique_ptr<btCollisionShape> MakeGeometry(Vec3 scale) const = 0;
  void MarkReshaped();

 private:
  friend class physics::PhysicsWorld;
  friend class RigidBody;

  void MarkStale();
  void RefreshSoon();
  /// Brings the shape up to date with the component and its object.
  void Refresh();
  void RefreshGeometry();
  Ref<RigidBody> FindBody() const;
  physics::Pose PoseInWorld() const;
  physics::Pose PoseInBody() const;

  template <class Measure>
  auto Measured(Measure measure) const;

  Vec3 center{0};
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;

  std::unique_ptr<physics::Shape> shape;
  Ref<RigidBody> body;
  Vec3 builtScale{0};
  bool isSwitchedOn = false;
  bool isStale = false;
  /// Stale only as its body's move took it along, which leaves its shape where it belongs.
  bool hasOnlyRidden = false;
  bool needsGeometry = true;
  bool needsBody = true;
};

}  // namespace engine
