#pragma once

#include <memory>
#include <optional>

#include "engine/physics/force_mode.h"
#include "engine/physics/simulation/body_traits.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
class PhysicsWorld;
struct Pose;
}  // namespace physics

/// Moves its object by forces and contacts, with the colliders at and below that object.
///
/// Its own getters always give the true state. The transform shows the true pose during a physics
/// step, and between steps a smoothed one that trails by up to a step. Setting the transform, or
/// moving a parent, teleports the body.
class RigidBody final : public Component {
 public:
  static constexpr int kOrder = -1001;

  /// World axes.
  struct AxisLocks {
    static void Describe(Schema<AxisLocks>& schema);

    bool x = false;
    bool y = false;
    bool z = false;
  };

  RigidBody();
  ~RigidBody() override;
  static void Describe(Schema<RigidBody>& schema);

  void OnCreate() override;
  void OnEnable() override { EnterWorld(); }
  void OnDisable() override { LeaveWorld(); }
  void OnDestroy() override { LeaveWorld(); }
  void OnObjectChanged(ObjectChange change) override;
  void OnMoved() override;

  Vec3 Position() const;
  Quat Rotation() const;
  /// These teleport: nothing on the way is met.
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  /// A kinematic body travels there in the next step and pushes what it meets; any other jumps.
  void MovePosition(Vec3 value);
  void MoveRotation(Quat value);

  Vec3 Velocity() const;
  /// In radians per second, about world axes.
  Vec3 AngularVelocity() const;
  Vec3 PointVelocity(Vec3 worldPoint) const;
  void SetVelocity(Vec3 value);
  void SetAngularVelocity(Vec3 value);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// These take their vector along the body's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  /// In its object's own space. Until it is set, the solid colliders decide.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local) { centerOfMass = local; }
  Vec3 WorldCenterOfMass() const;

  /// A kinematic body ignores forces and goes where it is put. A change stops it.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value);
  /// Off: no contacts, triggers or query hits.
  bool DetectsCollisions() const { return detectCollisions; }
  void SetDetectCollisions(bool value);

  /// Stops it and drops its pending forces, until something touches, pushes or moves it.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  float mass = 1;
  /// Each step divides the velocity by 1 + drag * dt.
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  /// In radians per second.
  float maxAngularVelocity = 7;
  /// How fast it may be pushed out of something that it overlaps.
  float maxDepenetrationVelocity = 10;
  AxisLocks lockPosition;
  AxisLocks lockRotation;

 private:
  friend class Collider;
  friend class physics::PhysicsWorld;

  void EnterWorld();
  void LeaveWorld();
  void ReassignColliders();
  /// The simulation's body, up to date with this component and the scene.
  physics::Body& State() const;
  /// `State` without passing on the settings, which change nothing of where the body is.
  const physics::Body& PlacedState() const;
  void PassOnSettings() const;
  /// Takes over what others did to the transform.
  void Refresh();
  /// Puts the transform at the fraction `blend` of the last step.
  void Publish(float blend);
  void Show(const physics::Pose& pose);
  bool Accepts(Vec3 value) const;
  bool Accepts(Quat value) const;

  std::optional<Vec3> centerOfMass;
  bool isKinematic = false;
  bool detectCollisions = true;

  /// The traits last passed on to the simulation: every force and every read of a velocity
  /// passes them on, and they hardly ever change.
  mutable std::optional<physics::BodyTraits> passedOn;

  struct TransformRecord;
  std::unique_ptr<physics::Body> state;
  std::unique_ptr<TransformRecord> record;
  bool isInWorld = false;
  bool isStale = false;
  /// While `Show` moves the transform, which takes along the shapes that ride on the body.
  bool isShowing = false;
};

}  // namespace engine
