/*
 * Keeps a joint's constraint in step with the scene. Enabling only enrols the joint; the world
 * then calls Refresh before each simulation step, which takes hold, lets go or copies the fields
 * anew. The constraint exists just while the joint holds.
 */
#include "engine/physics/joint.h"

#include "engine/content/schema.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics::PhysicsWorld;

Joint::Joint() = default;
// Defined here because the header only declares Constraint, and unique_ptr needs the whole type to
// delete it.
Joint::~Joint() = default;

void Joint::Describe(Schema<Joint>& schema) {
  schema.Field("connectedBody", &Joint::connectedBody);
  schema.Field("anchor", &Joint::anchor);
  schema.Field("connectedAnchor", &Joint::connectedAnchor);
  schema.Field("massScale", &Joint::massScale);
  schema.Field("connectedMassScale", &Joint::connectedMassScale);
  schema.Field("enableCollision", &Joint::enableCollision);
}

void Joint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Joint::OnDisable() {
  LetGo();
  PhysicsWorld::Get().Remove(*this);
}

void Joint::Refresh() {
  const Ref<RigidBody> ownBody = GetComponent<RigidBody>();
  const auto isPresent = [](const Ref<RigidBody>& body) {
    return body && body->IsActiveAndEnabled();
  };
  // A stale reference means a body that is gone: the joint then lets go rather than tie itself to
  // the world.
  const bool isTiedToWorld = !connectedBody && !connectedBody.IsStale();
  if (!isPresent(ownBody) || !(isTiedToWorld || isPresent(connectedBody))) return LetGo();
  // Dropping the constraint makes the next line take hold afresh, with a new rest rotation and
  // anchor.
  if (heldBody != connectedBody) LetGo();
  if (!constraint) TakeHold(*ownBody);

  constraint->a.anchor = anchor * Object().WorldScale();
  if (connectedAnchor) {
    constraint->b.anchor =
        *connectedAnchor * (heldBody ? heldBody->Object().WorldScale() : Vec3(1));
  }
  constraint->a.massScale = massScale;
  constraint->b.massScale = connectedMassScale;
  constraint->bodiesCollide = enableCollision;
  SetKindOf(*constraint);
}

void Joint::TakeHold(RigidBody& ownBody) {
  PhysicsWorld& world = PhysicsWorld::Get();
  heldBody = connectedBody;
  constraint = std::make_unique<physics::Constraint>();
  constraint->a.body = &world.StateOf(ownBody);
  constraint->b.body = heldBody ? &world.StateOf(*heldBody) : nullptr;

  // Without another body, b's anchor is a point in the world. With unturned bodies at heights 5
  // and 2 and a zero anchor, it becomes (0, 3, 0) in the other's space.
  const physics::Pose own = constraint->a.body->GetPose();
  const physics::Pose other = heldBody ? constraint->b.body->GetPose() : physics::Pose{};
  constraint->b.anchor = other.ToLocal(own.ToWorld(anchor * Object().WorldScale()));
  constraint->restRotation = glm::conjugate(other.rotation) * own.rotation;
  world.Unsynced().Add(*constraint);
}

void Joint::LetGo() {
  // The simulation was given the constraint by reference, so it must give it up before the memory
  // goes.
  if (constraint) PhysicsWorld::Get().Unsynced().Remove(*constraint);
  constraint.reset();
}

}  // namespace engine
