/*
 * Keeps a body's simulated state and its object's transform in step, both ways. Moves of the
 * object mark the body stale and reach the simulation through Refresh; simulated poses reach the
 * object through Publish and Show. The record of the last pose shown tells the two apart. Settings
 * are plain fields, compared with what was last passed on before each step and whenever State is
 * called. The state lives as long as the component, whether or not the body is in the world.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/content/schema.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics::PhysicsWorld;
using physics::Pose;

namespace {

/// Less than this is the rounding of a change of parent, and no move.
constexpr float kSmallestMove = 2e-4f;
// In radians, compared with the length of a rotation vector.
constexpr float kSmallestTurn = 1e-5f;

// Gives 1 for a free axis and 0 for a locked one. Locking y alone gives (1, 0, 1), and multiplying
// a velocity by that drops its y part.
Vec3 FreeAxes(RigidBody::AxisLocks locks) { return Vec3(!locks.x, !locks.y, !locks.z); }
Pose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

/// Apart from the test, which every force and point takes, so that the test is made in place.
[[gnu::cold, gnu::noinline]] void WarnOfValueOutOfRange(const RigidBody& body) {
  log::Warning("{} ignored a value that is out of range", body.DebugName());
}

}  // namespace

/// What the body last did with its transform, by which it tells the moves of others from its own.
struct RigidBody::TransformRecord {
  // The pose as the simulation gave it; Publish skips the write while this has not changed.
  Pose written;
  /// The same as it read back, after the way through the parents' spaces.
  Pose seen;
};

RigidBody::RigidBody()
    : state(std::make_unique<physics::Body>()), record(std::make_unique<TransformRecord>()) {}

RigidBody::~RigidBody() = default;

void RigidBody::AxisLocks::Describe(Schema<AxisLocks>& schema) {
  schema.Field("x", &AxisLocks::x);
  schema.Field("y", &AxisLocks::y);
  schema.Field("z", &AxisLocks::z);
}

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Field("mass", &RigidBody::mass);
  schema.Field("drag", &RigidBody::drag);
  schema.Field("angularDrag", &RigidBody::angularDrag);
  schema.Field("useGravity", &RigidBody::useGravity);
  schema.Field("isKinematic", &RigidBody::isKinematic);
  schema.Field("detectCollisions", &RigidBody::detectCollisions);
  schema.Field("centerOfMass", &RigidBody::centerOfMass);
  schema.Field("maxAngularVelocity", &RigidBody::maxAngularVelocity);
  schema.Field("maxDepenetrationVelocity", &RigidBody::maxDepenetrationVelocity);
  schema.Field("lockPosition", &RigidBody::lockPosition);
  schema.Field("lockRotation", &RigidBody::lockRotation);
  schema.Readout("position", &RigidBody::Position);
  schema.Readout("velocity", &RigidBody::Velocity);
}

void RigidBody::OnCreate() {
  Object().ReportMovesTo(*this);
  if (IsEnabled()) EnterWorld();
}

void RigidBody::OnObjectChanged(ObjectChange change) {
  if (change == ObjectChange::Parent) PhysicsWorld::Get().NoteReparenting();
}

void RigidBody::OnMoved() {
  // Several moves before the next sync queue the body once, as the flag stays up until Refresh
  // clears it.
  if (isInWorld && !std::exchange(isStale, true)) PhysicsWorld::Get().RefreshSoon(*this);
}

void RigidBody::EnterWorld() {
  if (isInWorld) return;
  // Called for its effect: while isInWorld is still false, it places the state where the object
  // stands. After the flag is set it would leave the body at an old pose.
  State();
  record->written = record->seen = state->GetPose();
  isInWorld = true;
  PhysicsWorld::Get().Add(*this);
  ReassignColliders();
}

void RigidBody::LeaveWorld() {
  if (!isInWorld) return;
  // Takes in a waiting move while the body still counts as in the world, since Refresh ignores it
  // afterwards. Show then leaves the object at the true pose, not a blended one.
  Refresh();
  Show(state->GetPose());
  isInWorld = false;
  ReassignColliders();
  PhysicsWorld::Get().Remove(*this);
}

void RigidBody::ReassignColliders() {
  // Inactive colliders are marked as well, so that they do not come back later with an outdated
  // body.
  for (const Ref<Collider>& below : Object().GetComponentsInChildren<Collider>(Inactive::Include)) {
    below->needsBody = true;
    below->MarkStale();
  }
}

// The way in for changes and for reads that depend on settings. Syncing first keeps a waiting move
// from landing on top of the change. Outside the world no step or Refresh updates the pose, so it
// is taken from the object at each call.
physics::Body& RigidBody::State() const {
  PhysicsWorld::Get().Synced();
  PassOnSettings();
  if (!isInWorld && Accepts(Object().Position())) state->Place(PoseOf(Object()));
  return *state;
}

// Like State but without passing on the settings, which a read of the pose does not need.
const physics::Body& RigidBody::PlacedState() const {
  PhysicsWorld::Get().Synced();
  if (!isInWorld && Accepts(Object().Position())) state->Place(PoseOf(Object()));
  return *state;
}

void RigidBody::PassOnSettings() const {
  const physics::BodyTraits traits{
      .mass = mass,
      .drag = drag,
      .angularDrag = angularDrag,
      .maxAngularVelocity = maxAngularVelocity,
      .maxDepenetrationVelocity = maxDepenetrationVelocity,
      .useGravity = useGravity,
      .isKinematic = isKinematic,
      .freeMotion = FreeAxes(lockPosition),
      .freeRotation = FreeAxes(lockRotation),
      .centerOfMass =
          centerOfMass ? std::optional(*centerOfMass * Object().WorldScale()) : std::nullopt};
  // Only these make the traits, and nothing else sets them.
  if (passedOn == traits) return;
  passedOn = traits;
  // Refresh comes through here in the middle of a sync, so this must not ask for Synced.
  PhysicsWorld::Get().Unsynced().SetTraits(*state, traits);
}

void RigidBody::Refresh() {
  if (!std::exchange(isStale, false) || !isInWorld) return;
  const Pose now = PoseOf(Object());
  // Equal to what was last seen means that the report came from the body's own Show, or that the
  // move was undone.
  if (now == record->seen || !Accepts(now.position) || !Accepts(now.rotation)) return;
  const bool hasMoved = Distance(now.position, record->seen.position) > kSmallestMove;
  const bool hasTurned =
      Length(physics::RotationVector(now.rotation * glm::conjugate(record->seen.rotation))) >
      kSmallestTurn;
  if (!hasMoved && !hasTurned) return;

  record->written = record->seen = now;
  PassOnSettings();
  // The part that did not change comes from the simulation, because the object may be showing a
  // blended pose. Turning an object therefore does not pull its body back to the blended position.
  const Pose target{hasMoved ? now.position : state->GetPose().position,
                    hasTurned ? now.rotation : state->GetPose().rotation};
  PhysicsWorld::Get().Unsynced().Follow(*state, target);
}

void RigidBody::Publish(float blend) {
  const Pose pose = state->PoseDuringStep(blend);
  // PublishPoses has just synced, so a raised flag here means that a body above, published earlier
  // in the loop, dragged this object along. It must be put back even if its own pose is unchanged;
  // a kinematic body rides along instead.
  const bool wasDraggedByParent = isStale && !isKinematic;
  if (pose != record->written || wasDraggedByParent) Show(pose);
}

void RigidBody::Show(const Pose& pose) {
  isShowing = true;
  Object().SetPose(pose.position, pose.rotation);
  isShowing = false;
  *record = {pose, PoseOf(Object())};
}

bool RigidBody::Accepts(Vec3 value) const {
  if (physics::IsSound(value)) return true;
  WarnOfValueOutOfRange(*this);
  return false;
}

bool RigidBody::Accepts(Quat value) const {
  // Folds four numbers into three for one test. A NaN or an infinity in any of them shows in the
  // products, even beside a 0, since infinity times 0 is NaN.
  return Accepts(Vec3(value.x, value.y, value.z) * value.w);
}

Vec3 RigidBody::Position() const { return PlacedState().GetPose().position; }
Quat RigidBody::Rotation() const { return PlacedState().GetPose().rotation; }

void RigidBody::SetPosition(Vec3 value) {
  if (!Accepts(value)) return;
  // Rotation syncs before the teleport, so a move that was waiting cannot undo it later. The
  // simulation keeps its own rotation, and the object the one it shows.
  PhysicsWorld::Get().Unsynced().Teleport(*state, {value, Rotation()});
  Show({value, Object().Rotation()});
}

void RigidBody::SetRotation(Quat value) {
  if (!Accepts(value)) return;
  value = glm::normalize(value);
  PhysicsWorld::Get().Unsynced().Teleport(*state, {Position(), value});
  Show({Object().Position(), value});
}

void RigidBody::MovePosition(Vec3 value) {
  if (!isKinematic) return SetPosition(value);
  // Keeps the rotation steered to so far, so that MovePosition and MoveRotation before the same
  // step work together.
  if (Accepts(value)) state->Steer({value, State().SteeredPose().rotation});
}

void RigidBody::MoveRotation(Quat value) {
  if (!isKinematic) return SetRotation(value);
  if (Accepts(value)) state->Steer({State().SteeredPose().position, glm::normalize(value)});
}

Vec3 RigidBody::Velocity() const { return state->velocity; }
Vec3 RigidBody::AngularVelocity() const { return state->angularVelocity; }

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  // The spin adds its cross product with the arm from the centre of mass. Spinning at (0, 2, 0), a
  // point 3 along x gains (0, 0, -6).
  return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::SetVelocity(Vec3 value) {
  if (isKinematic || !Accepts(value)) return;
  State().velocity = value * FreeAxes(lockPosition);
  // Setting zero lets a sleeping body sleep on. The test is on the value as given, so one along a
  // locked axis still wakes it.
  if (value != Vec3(0)) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  if (isKinematic || !Accepts(value)) return;
  State().angularVelocity = value * FreeAxes(lockRotation);
  if (value != Vec3(0)) WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (Accepts(force)) State().Push(force, Vec3(0), mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!Accepts(force) || !Accepts(worldPoint)) return;
  physics::Body& body = State();
  // Off-centre force also turns the body: 10 along y, applied 1 along x from the centre of mass,
  // gives a torque of 10 about z.
  body.Push(force, Cross(worldPoint - body.WorldCenterOfMass(), force), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (Accepts(torque)) State().Push(Vec3(0), torque, mode);
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }
void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
  AddTorque(Rotation() * torque, mode);
}

Vec3 RigidBody::CenterOfMass() const {
  if (centerOfMass) return *centerOfMass;
  const Vec3 scale = Object().WorldScale();
  // Undoes the object's scale, with 1 in place of 0 to avoid dividing by zero: a scale of (2, 0,
  // 1) divides by (2, 1, 1).
  return State().LocalCenterOfMass() / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

Vec3 RigidBody::WorldCenterOfMass() const { return State().WorldCenterOfMass(); }

void RigidBody::SetKinematic(bool value) {
  // On a real change, State passes the new setting on at once and the object is put at the true
  // pose.
  if (std::exchange(isKinematic, value) != value) Show(State().GetPose());
}

void RigidBody::SetDetectCollisions(bool value) {
  // This setting is not among the traits that PassOnSettings compares, so the colliders have to be
  // marked instead.
  if (std::exchange(detectCollisions, value) != value) ReassignColliders();
}

// State takes in waiting moves and settings first, so they do not reach the body after it was put
// to sleep.
void RigidBody::Sleep() { State().Sleep(); }
void RigidBody::WakeUp() { state->WakeUp(); }
bool RigidBody::IsSleeping() const { return State().IsAsleep(); }

}  // namespace engine
