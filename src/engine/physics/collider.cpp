/*
 * Mirrors a collider into the physics simulation. Setters and object events change fields and mark
 * it stale, which hands it to `PhysicsWorld` once; `Refresh` then finds its body, renews the
 * geometry if needed, places the shape and sets its traits. Measurements call `Synced` before they
 * read the shape, or work from the component's own values when there is none.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/content/schema.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics::PhysicsWorld;
using physics::Pose;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("center", &Collider::center);
  schema.Field("isTrigger", &Collider::isTrigger);
  schema.Field("friction", &Collider::friction);
  schema.Field("bounciness", &Collider::bounciness);
}

void Collider::OnCreate() {
  shape = std::make_unique<physics::Shape>();
  shape->collider = this;
  PhysicsWorld::Get().Unsynced().Add(*shape);
  Object().ReportMovesTo(*this);
  isSwitchedOn = IsEnabled();
  // Has to follow the making of the shape, since `RefreshSoon` ignores a collider without one.
  MarkStale();
}

void Collider::OnEnable() {
  // A body may have come or gone above it while it was off, so the kept one is not relied on.
  isSwitchedOn = needsBody = true;
  MarkStale();
}

void Collider::OnDisable() {
  isSwitchedOn = false;
  MarkStale();
}

void Collider::OnDestroy() {
  // The simulation must let go of the shape before it is freed.
  PhysicsWorld::Get().Unsynced().Remove(*shape);
  shape.reset();
}

void Collider::OnObjectChanged(ObjectChange change) {
  // A new parent can mean another body; a change of children affects neither body nor pose.
  if (change == ObjectChange::Parent) needsBody = true;
  if (change != ObjectChange::Children) MarkStale();
}

// A body's move carries the shapes that ride on it along in the simulation, so only the transform
// needs reading again, for the next move to be heard.
void Collider::OnMoved() {
  const bool ridesAlong =
      shape && !needsBody && body && body->isShowing && shape->body == body->state.get();
  if (!ridesAlong) return MarkStale();
  // When a refresh is already due, it may be a full one, and calling it a mere ride would lose the
  // other changes.
  if (!isStale) hasOnlyRidden = true;
  RefreshSoon();
}

void Collider::SetTrigger(bool value) {
  isTrigger = value;
  MarkStale();
}

void Collider::SetFriction(float value) {
  friction = value;
  MarkStale();
}

void Collider::SetCenter(Vec3 value) {
  center = value;
  MarkStale();
}

void Collider::MarkReshaped() {
  needsGeometry = true;
  MarkStale();
}

void Collider::MarkStale() {
  // Cleared even when the collider is already waiting, so that a ride followed by a real change
  // gets the full refresh.
  hasOnlyRidden = false;
  RefreshSoon();
}

void Collider::RefreshSoon() {
  // `isStale` stays set until `Refresh`, which keeps the collider from being queued twice.
  if (shape && !std::exchange(isStale, true)) PhysicsWorld::Get().RefreshSoon(*this);
}

// While the kept body is in doubt it searches anew, without storing the result, so the answer is
// right even before the refresh.
Ref<RigidBody> Collider::AttachedBody() const { return needsBody ? FindBody() : body; }

Ref<RigidBody> Collider::FindBody() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const Ref<RigidBody> found = object->GetComponent<RigidBody>();
    // A body that is not in the world is passed over, and one further up can still be found.
    if (found && found->isInWorld) return found;
  }
  return {};
}

void Collider::Refresh() {
  isStale = false;
  if (!shape) return;
  if (std::exchange(hasOnlyRidden, false)) {
    Object().TransformVersion();
    return;
  }
  // The body comes first, as the choice of pose below depends on it.
  if (std::exchange(needsBody, false)) body = FindBody();
  RefreshGeometry();

  physics::Simulation& simulation = PhysicsWorld::Get().Unsynced();
  const bool isCarried = body && isSwitchedOn;
  const Pose pose = isCarried ? PoseInBody() : PoseInWorld();
  // A pose with unusable numbers is replaced by the default one and the shape goes undetected,
  // until a later refresh finds it sound.
  const bool isSound = physics::IsSound(pose.position) && IsFinite(pose.rotation);
  simulation.Place(*shape, isCarried ? body->state.get() : nullptr, isSound ? pose : Pose{});
  simulation.SetTraits(
      *shape, {.layer = Object().Layer(),
               .isTrigger = isTrigger,
               .isDetected = isSwitchedOn && isSound && (!body || body->DetectsCollisions()),
               .friction = std::max(friction, 0.0f),
               .bounciness = bounciness});
}

void Collider::RefreshGeometry() {
  const Vec3 scale = physics::IsSound(Object().WorldScale()) ? Object().WorldScale() : Vec3(0);
  // Geometry is rebuilt only for a new form or scale; moving or changing a trait keeps it.
  if (!std::exchange(needsGeometry, false) && scale == builtScale) return;
  builtScale = scale;
  PhysicsWorld::Get().Unsynced().SetGeometry(*shape, MakeGeometry(scale));
}

Pose Collider::PoseInWorld() const { return {Object().PointToWorld(center), Object().Rotation()}; }

// From local values alone, so that it stays exactly the same wherever the body goes.
Pose Collider::PoseInBody() const {
  // Climbs to the body, scaling by each object before moving into its parent's space. The body's
  // own place is left out, but its world scale is applied at the end. Unrotated, a center at x 1
  // on a child scaled by 2 and placed at x 3 gives 5, or 10 under a body of scale 2. The body must
  // be at or above this object for the climb to end.
  Pose pose{center};
  for (Ref<SceneObject> object = Object(); object != &body->Object(); object = object->Parent()) {
    pose.position *= object->LocalScale();
    pose = Pose{object->LocalPosition(), object->LocalRotation()}.ToWorld(pose);
  }
  pose.position *= body->Object().WorldScale();
  return pose;
}

/// Also serves a collider that has never been active, and so has no shape.
template <class Measure>
auto Collider::Measured(Measure measure) const {
  // The temporary geometry lives only until `measure` returns, so a result must not refer to it.
  if (!shape) return measure(physics::Placed{*MakeGeometry(Object().WorldScale()), PoseInWorld()});
  PhysicsWorld::Get().Synced();
  return measure(shape->Here());
}

Bounds Collider::WorldBounds() const {
  return Measured([](const physics::Placed& self) { return BoundsOf(self.geometry, self.pose); });
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  return Measured([&](const physics::Placed& self) { return physics::ClosestPoint(self, point); });
}

std::vector<Vec3> Collider::Triangles() const {
  std::vector<Vec3> corners;
  Measured(
      [&](const physics::Placed& self) { AppendTriangles(self.geometry, self.pose, corners); });
  return corners;
}

}  // namespace engine
