/*
 * Carries one body through a physics step. `BeginStep` turns pending acceleration, or the way to a
 * kinematic target, into velocities for `solverBody`; after the solver has run, `TakeSolution`
 * reads its result back and `Advance` moves the pose. `pose` belongs to the body's origin but
 * `solverBody` stands at the centre of mass, so a change of `pose` or `center` must reach
 * `PlaceSolverBody` before the solver next reads it.
 */
#include "engine/physics/simulation/body.h"

#include "engine/physics/simulation/shape.h"

namespace engine::physics {
namespace {

constexpr float kMaxSpeed = 1000;
constexpr float kRestSpeed = 0.05f;
constexpr float kRestSecondsToSleep = 0.5f;
constexpr float kSmallestMass = 1e-6f;
/// Keeps a body that was scaled to nothing from spinning up without bound.
constexpr float kSmallestInertiaPerKilogram = 1e-3f;

// The volume of the bounding box in the shape's own space: a 2 by 1 by 1 box counts twice as much
// as a unit cube. Triggers and concave shapes count for nothing.
float WeightOf(const Shape& shape) {
  if (shape.traits.isTrigger || !shape.geometry->isConvex()) return 0;
  const Vec3 size = BoundsOf(*shape.geometry, {}).Size();
  return size.x * size.y * size.z;
}

/// About the body's axes through `center`. The products of inertia are left out.
Vec3 InertiaPerKilogram(const Shape& shape, Vec3 center) {
  btVector3 own;
  shape.geometry->calculateLocalInertia(1, own);
  const glm::mat3 axes = glm::mat3_cast(shape.poseInBody.rotation);
  const Vec3 arm = shape.poseInBody.position - center;
  // The squared axes times the shape's own moments give the diagonal of the turned tensor; the
  // rest is the parallel axis theorem. An arm of (2, 0, 0) adds (0, 4, 4).
  return glm::matrixCompMult(axes, axes) * FromBullet(own) + LengthSquared(arm) - arm * arm;
}

/// The mean of `measure` over the solid shapes, by their size.
template <class Measure>
Vec3 WeightedMean(const std::vector<Shape*>& shapes, Vec3 fallback, Measure measure) {
  Vec3 sum{0};
  float total = 0;
  for (const Shape* shape : shapes) {
    const float weight = WeightOf(*shape);
    if (weight > 0) sum += measure(*shape) * weight;
    total += weight;
  }
  // Without shapes, or with none that has volume, `total` is 0 and must not divide.
  return total > 0 ? sum / total : fallback;
}

}  // namespace

Body::Body() : solverBody(1, nullptr, nullptr) {
  solverBody.setFlags(0);
  UpdateMass();
}

void Body::SetTraits(const Traits& value) {
  // Equal traits must not get as far as `WakeUp`, or passing them on repeatedly would keep a
  // resting body awake.
  if (value == traits) return;
  const bool changesKind = value.isKinematic != traits.isKinematic;
  traits = value;
  if (changesKind) {
    // Clears the velocities and pending pushes of the old kind, and `Place` its target. The sleep
    // itself ends at `WakeUp` below.
    Sleep();
    Place(pose);
  }
  UpdateMass();
  WakeUp();
}

void Body::UpdateMass() {
  const Vec3 centroid =
      WeightedMean(shapes, Vec3(0), [](const Shape& shape) { return shape.poseInBody.position; });
  const Vec3 spread = WeightedMean(
      shapes, Vec3(1), [&](const Shape& shape) { return InertiaPerKilogram(shape, centroid); });
  const float mass = std::max(traits.mass, kSmallestMass);
  // A centre set by the traits replaces only this one; the inertia is still taken about the
  // shapes' centroid.
  center = traits.centerOfMass.value_or(centroid);
  inertia = glm::max(spread, kSmallestInertiaPerKilogram) * mass;

  solverBody.setMassProps(IsDynamic() ? mass : 0, ToBullet(IsDynamic() ? inertia : Vec3(0)));
  // Has to follow `setMassProps`, which marks a body of zero mass as static: this overwrites that
  // mark.
  solverBody.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
  solverBody.setLinearFactor(ToBullet(traits.freeMotion));
  solverBody.setAngularFactor(ToBullet(traits.freeRotation));
  PlaceSolverBody();
}

Pose Body::PoseDuringStep(float t) const {
  if (t >= 1 || !HasMoved()) return pose;
  return {Lerp(previousPose.position, pose.position, t),
          Slerp(previousPose.rotation, pose.rotation, t)};
}

void Body::Place(const Pose& target) {
  pose = previousPose = target;
  kinematicTarget.reset();
  PlaceSolverBody();
}

void Body::Teleport(const Pose& target) {
  // The last step's motion comes along, so that a small correction does not show as a stutter.
  const bool keepsMotion = IsDynamic() && HasMoved();
  // Taken before `Place` overwrites `previousPose`. A body that went from x = 1 to 1.2 and is put
  // at 5 gets a previous x of 4.8.
  const Pose lag{previousPose.position - pose.position,
                 glm::conjugate(pose.rotation) * previousPose.rotation};
  Place(target);
  if (keepsMotion) previousPose = {target.position + lag.position, target.rotation * lag.rotation};
  WakeUp();
}

Vec3 Body::ApplyInverseInertia(Vec3 angularImpulse) const {
  // `inertia` is a diagonal along the body's own axes, so the impulse is turned into them, divided
  // and turned back.
  return pose.rotation * (glm::conjugate(pose.rotation) * angularImpulse / inertia);
}

void Body::Push(Vec3 linear, Vec3 angular, ForceMode mode) {
  if (!IsDynamic() || (linear == Vec3(0) && angular == Vec3(0))) return;
  if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
    linear *= solverBody.getInvMass();
    angular = ApplyInverseInertia(angular);
  }
  const bool isGradual = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  (isGradual ? acceleration : velocity) += linear * traits.freeMotion;
  (isGradual ? angularAcceleration : angularVelocity) += angular * traits.freeRotation;
  WakeUp();
}

void Body::Sleep() {
  isAsleep = true;
  velocity = angularVelocity = acceleration = angularAcceleration = Vec3(0);
}

void Body::WakeUp() {
  isAsleep = false;
  // Otherwise a body woken while still slow would fall asleep again at the end of its next step.
  restSeconds = 0;
}

void Body::ShareRest(Body& other) {
  // The less rested body decides: 0.4 s and 0.1 s both become 0.1 s, and one waking body wakes the
  // other.
  restSeconds = other.restSeconds = std::min(restSeconds, other.restSeconds);
  isAsleep = other.isAsleep = isAsleep && other.isAsleep;
}

void Body::BeginStep(float dt, Vec3 gravity) {
  previousPose = pose;
  if (!IsDynamic()) FollowTarget(dt);
  if (IsSimulated()) Accelerate(dt, gravity);
  solverBody.setLinearVelocity(ToBullet(velocity));
  solverBody.setAngularVelocity(ToBullet(angularVelocity));
}

void Body::Accelerate(float dt, Vec3 gravity) {
  if (traits.useGravity) acceleration += gravity;
  velocity = ClampLength(velocity + acceleration * dt, kMaxSpeed) * traits.freeMotion;
  // Dividing slows the body but cannot reverse it, however large the drag: 100 at a step of 0.02 s
  // leaves a third.
  velocity /= 1 + std::max(traits.drag, 0.0f) * dt;
  angularVelocity = (angularVelocity + angularAcceleration * dt) * traits.freeRotation;
  angularVelocity /= 1 + std::max(traits.angularDrag, 0.0f) * dt;
  angularVelocity = ClampLength(angularVelocity, traits.maxAngularVelocity);
  acceleration = angularAcceleration = Vec3(0);
}

void Body::FollowTarget(float dt) {
  const Pose& target = SteeredPose();
  // Measured at the centre of mass, as the solver expects. A target 0.1 m away at a step of 0.02 s
  // gives 5 m/s; without a target the difference is zero.
  velocity = (target.ToWorld(center) - WorldCenterOfMass()) / dt;
  angularVelocity = kinematicTarget
                        ? RotationVector(target.rotation * glm::conjugate(pose.rotation)) / dt
                        : Vec3(0);
}

void Body::TakeSolution() {
  velocity = FromBullet(solverBody.getLinearVelocity());
  angularVelocity = FromBullet(solverBody.getAngularVelocity());
  // A joint's motor may turn a body faster than its cap.
  if (jointCount == 0) angularVelocity = ClampLength(angularVelocity, traits.maxAngularVelocity);

  const btTransform& corrected = solverBody.getWorldTransform();
  // An untouched transform leaves `pose` exactly as it was, since the detour through the centre of
  // mass could alter it by rounding and make `HasMoved` true.
  if (corrected == ToBullet(Pose{WorldCenterOfMass(), pose.rotation})) return;
  pose = FromBullet(corrected);
  pose.position -= pose.rotation * center;
}

void Body::Advance(Vec3 motion, float dt) {
  if (IsDynamic()) {
    const Vec3 armBefore = pose.rotation * center;
    if (const float rate = Length(angularVelocity); rate > 1e-6f) {
      pose.rotation =
          glm::normalize(glm::angleAxis(rate * dt, angularVelocity / rate) * pose.rotation);
    }
    // The body turns about its centre of mass, so the origin swings round it. With the centre at
    // (1, 0, 0), a quarter turn about z moves the origin by (1, -1, 0) and leaves the centre in
    // place.
    pose.position += motion + (armBefore - pose.rotation * center);
    UpdateRest(dt);
  } else {
    pose = SteeredPose();
    // A target lasts one step; unless steered again, the body has zero velocity in the next.
    kinematicTarget.reset();
  }
  PlaceSolverBody();
}

void Body::UpdateRest(float dt) {
  const bool isResting = std::max(Length(velocity), Length(angularVelocity)) < kRestSpeed;
  // A single faster step starts the count anew. At 0.02 s a step, sleep takes about 25 slow ones
  // in a row.
  restSeconds = isResting ? restSeconds + dt : 0;
  if (restSeconds >= kRestSecondsToSleep) Sleep();
}

void Body::PlaceSolverBody() {
  solverBody.setCenterOfMassTransform(ToBullet(Pose{WorldCenterOfMass(), pose.rotation}));
}

}  // namespace engine::physics
