#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/force_mode.h"
#include "engine/physics/simulation/body_traits.h"
#include "engine/physics/simulation/pose.h"

namespace engine::physics {

struct Shape;

/// The simulation's side of a rigid body: its state, and how that advances apart from contacts.
class Body {
 public:
  using Traits = BodyTraits;

  Body();

  const Traits& GetTraits() const { return traits; }
  void SetTraits(const Traits& value);
  /// Takes the centre of mass and the inertia from `shapes`.
  void UpdateMass();

  const Pose& GetPose() const { return pose; }
  /// The pose at the fraction `t` of the last step.
  Pose PoseDuringStep(float t) const;
  /// Puts it there as if it had always stood there.
  void Place(const Pose& target);
  void Teleport(const Pose& target);
  /// A kinematic body travels there during the next step, and pushes what is in its way.
  void Steer(const Pose& target) { kinematicTarget = target; }
  const Pose& SteeredPose() const { return kinematicTarget ? *kinematicTarget : pose; }

  Vec3 LocalCenterOfMass() const { return center; }
  Vec3 WorldCenterOfMass() const { return pose.ToWorld(center); }
  /// The change of angular velocity that an angular impulse gives.
  Vec3 ApplyInverseInertia(Vec3 angularImpulse) const;
  void Push(Vec3 linear, Vec3 angular, ForceMode mode);

  bool IsDynamic() const { return !traits.isKinematic; }
  bool IsSimulated() const { return isInSimulation && IsDynamic() && !isAsleep; }
  bool IsAsleep() const { return isAsleep; }
  /// Whether the last step changed the pose.
  bool HasMoved() const { return pose != previousPose; }
  void Sleep();
  void WakeUp();
  /// Bodies that touch wake together and fall asleep together.
  void ShareRest(Body& other);

  void BeginStep(float dt, Vec3 gravity);
  /// Takes over the velocities and the corrected pose that the solver left in `solverBody`.
  void TakeSolution();
  void Advance(Vec3 motion, float dt);

  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  std::vector<Shape*> shapes;
  btRigidBody solverBody;
  bool isInSimulation = false;
  int jointCount = 0;

 private:
  void Accelerate(float dt, Vec3 gravity);
  void FollowTarget(float dt);
  void PlaceSolverBody();
  void UpdateRest(float dt);

  Traits traits;
  Pose pose;
  Pose previousPose;
  std::optional<Pose> kinematicTarget;
  Vec3 center{0};
  Vec3 inertia{1};
  Vec3 acceleration{0};
  Vec3 angularAcceleration{0};
  float restSeconds = 0;
  bool isAsleep = false;
};

}  // namespace engine::physics
