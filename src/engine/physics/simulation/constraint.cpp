/*
 * Solves a joint as up to six rows, each driving one relative speed of the two ends to a wanted
 * value. `Prepare` rebuilds the rows from the current poses, and must run before the `Solve`
 * iterations of a step. `Solve` then changes the velocities held in Bullet's solver bodies, while
 * each row adds up its impulse across iterations. The poses themselves are not touched here.
 */
#include "engine/physics/simulation/constraint.h"

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>

#include "engine/physics/simulation/body.h"

namespace engine::physics {
namespace {

/// The share of a joint's error that one step takes out, and the most that it hurries to do so.
constexpr float kCorrection = 0.5f;
constexpr float kMaxCorrectionSpeed = 40;

// At a step of 0.02 s, an error of 0.1 gives a speed of 2.5 against it, which takes out 0.05. The
// cap takes hold from an error of 1.6.
Vec3 CorrectingSpeed(Vec3 error, float dt) {
  return ClampLength(-error * (kCorrection / dt), kMaxCorrectionSpeed);
}

// An end without a body has the identity pose, so its anchor is read as a point in the world.
Pose PoseOf(const Constraint::End& end) { return end.body ? end.body->GetPose() : Pose{}; }

Vec3 ArmOf(const Constraint::End& end) {
  return end.body ? PoseOf(end).rotation * (end.anchor - end.body->LocalCenterOfMass()) : Vec3(0);
}

Vec3 LinearResponse(const Constraint::End& end, Vec3 impulse) {
  // No answer to an impulse means that the joint takes this end as immovable.
  if (!end.body || !end.body->IsDynamic()) return Vec3(0);
  return impulse * end.body->GetTraits().freeMotion *
         (end.body->solverBody.getInvMass() * end.massScale);
}

Vec3 AngularResponse(const Constraint::End& end, Vec3 impulse) {
  if (!end.body || !end.body->IsDynamic()) return Vec3(0);
  const Vec3 free = end.body->GetTraits().freeRotation;
  // The locks are applied on both sides to keep the response symmetric: `AddRow` relies on two
  // rows disturbing each other equally.
  return end.body->ApplyInverseInertia(impulse * free) * free * end.massScale;
}

Vec3 VelocityOf(const btSolverBody& body) {
  // Bullet keeps the changes of its iterations apart from the starting velocity; the sum is the
  // velocity as it stands now.
  return FromBullet(body.m_linearVelocity + body.m_deltaLinearVelocity);
}

Vec3 AngularVelocityOf(const btSolverBody& body) {
  return FromBullet(body.m_angularVelocity + body.m_deltaAngularVelocity);
}

}  // namespace

float Constraint::Twist::Dot(const Twist& other) const {
  return glm::dot(linearA, other.linearA) + glm::dot(angularA, other.angularA) +
         glm::dot(linearB, other.linearB) + glm::dot(angularB, other.angularB);
}

void Constraint::Twist::Add(const Twist& other, float factor) {
  linearA += other.linearA * factor;
  angularA += other.angularA * factor;
  linearB += other.linearB * factor;
  angularB += other.angularB * factor;
}

// The order of the bodies does not matter. Null matches nothing, not even a joint tied to the
// world.
bool Constraint::Joins(const Body* first, const Body* second) const {
  return first && second &&
         ((a.body == first && b.body == second) || (a.body == second && b.body == first));
}

void Constraint::Prepare(float dt) {
  rowCount = 0;
  std::visit([&](const auto& specific) { AddRows(specific, dt); }, kind);
}

float Constraint::Solve(btSolverBody& solverA, btSolverBody& solverB) {
  float residual = 0;
  for (Row& row : Rows()) {
    const float speed = row.direction.Dot({VelocityOf(solverA), AngularVelocityOf(solverA),
                                           VelocityOf(solverB), AngularVelocityOf(solverB)});
    const float mobility = row.direction.Dot(row.response);
    // The impulse still lacking, with `mobility` as the speed gained per unit of impulse. At
    // mobility 0.5, a speed of 3 that should be 0 wants -6. `AddRow` keeps only rows with positive
    // mobility, so the divisor is not zero.
    const float wanted =
        (row.speed - speed - row.softness * row.impulse) / (mobility + row.softness);
    // The limits hold for the sum, so a later iteration can take back what an earlier one gave:
    // with a maximum of 0 and -3 so far, a wanted 5 becomes a change of 3.
    const float change =
        std::clamp(row.impulse + wanted, row.minImpulse, row.maxImpulse) - row.impulse;
    row.impulse += change;
    solverA.m_deltaLinearVelocity += ToBullet(row.response.linearA * change);
    solverA.m_deltaAngularVelocity += ToBullet(row.response.angularA * change);
    solverB.m_deltaLinearVelocity += ToBullet(row.response.linearB * change);
    solverB.m_deltaAngularVelocity += ToBullet(row.response.angularB * change);
    residual = std::max(residual, change * mobility * change * mobility);
  }
  return residual;
}

void Constraint::AddRows(const Weld&, float dt) {
  PinAnchors(dt);
  // The turn, in world axes, from where the second body would hold the first to where the first
  // is.
  const Quat error = PoseOf(a).rotation * glm::conjugate(PoseOf(b).rotation * restRotation);
  const Vec3 speed = CorrectingSpeed(RotationVector(error), dt);
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    AddRow({.direction = {.angularA = axis, .angularB = -axis}, .speed = Dot(speed, axis)});
  }
}

void Constraint::AddRows(const Tether& tether, float dt) {
  const Vec3 gap = AnchorGap();
  const float stretch = Length(gap) - tether.length;
  // Positive speed widens the gap, and a maximum of 0 lets the tether pull but not push. While
  // slack it permits just the speed that uses up the slack in this step: 0.5 m at 0.02 s allows 25
  // m/s.
  Row row{.direction = Along(Normalized(gap)), .speed = -stretch / dt, .maxImpulse = 0};
  if (tether.spring > 0) {
    const float resistance = tether.damper + tether.spring * dt;
    // Together with the softness, this yields the spring and damper force at the end of the step,
    // which keeps stiff springs stable. With spring 100, damper 3, a step of 0.02 s and a stretch
    // of 0.1, the speed is -2 and the softness 10: anchors at rest get -0.2, which is 100 * 0.1 *
    // 0.02.
    row.speed = -stretch * tether.spring / resistance;
    row.softness = 1 / (resistance * dt);
  } else if (stretch > 0) {
    row.speed = std::max(row.speed * kCorrection, -kMaxCorrectionSpeed);
  }
  AddRow(row);
}

void Constraint::AddRows(const Hinge& hinge, float dt) {
  PinAnchors(dt);
  const Vec3 axis = PoseOf(a).rotation * hinge.axis;
  const Vec3 restAxis = PoseOf(b).rotation * restRotation * hinge.axis;
  // The cross product is perpendicular to the axis, so it holds the tilt alone and leaves the free
  // turn out.
  const Vec3 speed = CorrectingSpeed(Cross(restAxis, axis), dt);
  btVector3 first, second;
  btPlaneSpace1(ToBullet(axis), first, second);
  for (const Vec3& side : {FromBullet(first), FromBullet(second)}) {
    AddRow({.direction = {.angularA = side, .angularB = -side}, .speed = Dot(speed, side)});
  }
  // Added last, so that `AddRow` rids it of what would disturb the pins and the tilt. With a motor
  // force of 0 both limits are 0 and the hinge turns freely.
  AddRow({.direction = {.angularA = axis, .angularB = -axis},
          .speed = hinge.motorSpeed,
          .minImpulse = -hinge.motorForce * dt,
          .maxImpulse = hinge.motorForce * dt});
}

void Constraint::PinAnchors(float dt) {
  const Vec3 speed = CorrectingSpeed(AnchorGap(), dt);
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    AddRow({.direction = Along(axis), .speed = Dot(speed, axis)});
  }
}

// Each row is made independent of those before it, so that one pass solves the joint exactly.
// Rows that disturb one another would need hundreds of passes on a long lever.
void Constraint::AddRow(Row row) {
  const float ownMobility = row.direction.Dot(ResponseTo(row.direction));
  for (const Row& earlier : Rows()) {
    const float shared =
        row.direction.Dot(earlier.response) / earlier.direction.Dot(earlier.response);
    row.direction.Add(earlier.direction, -shared);
    // The wanted speed loses the same share as the direction; once the earlier rows reach theirs,
    // the original direction has its own wanted speed too.
    row.speed -= earlier.speed * shared;
  }
  row.response = ResponseTo(row.direction);
  // Drops a row that the earlier ones already settle, or that moves neither body: 0 > 0 fails.
  // Keeping it would have `Solve` divide by almost nothing.
  if (row.direction.Dot(row.response) > ownMobility * 1e-6f) rows[rowCount++] = row;
}

Vec3 Constraint::AnchorGap() const {
  return PoseOf(a).ToWorld(a.anchor) - PoseOf(b).ToWorld(b.anchor);
}

Constraint::Twist Constraint::Along(Vec3 direction) const {
  // A point's speed along `direction` due to turning is the angular velocity dotted with arm cross
  // direction. The second end is negated, to measure the first relative to it, matching the sign
  // of `AnchorGap`.
  return {direction, Cross(ArmOf(a), direction), -direction, -Cross(ArmOf(b), direction)};
}

Constraint::Twist Constraint::ResponseTo(const Twist& push) const {
  return {LinearResponse(a, push.linearA), AngularResponse(a, push.angularA),
          LinearResponse(b, push.linearB), AngularResponse(b, push.angularB)};
}

}  // namespace engine::physics
