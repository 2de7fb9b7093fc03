/*
 * Runs the world step by step and takes changes to shapes, bodies and joints in between. Shape
 * changes end in NoteChange, which renews the bounds and the index entry and queues the shape in
 * `changed`. Step pairs the queued shapes, finds contacts, solves, moves the bodies, pairs again
 * for what moved, tests triggers, then clears the travels and reports. `step` stamps the changes
 * and rises at the very end, so that those made between steps belong to the next one.
 */
#include "engine/physics/simulation/simulation.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btUniformScalingShape.h>

namespace engine::physics {
namespace {

/// What its transform moves farther than this between two steps has jumped: it met nothing.
constexpr float kLongestTravel = 4;
/// Slower bodies sink no deeper in one step than contacts can mend.
constexpr float kLongestUncheckedMotion = 0.1f;
/// Fast bodies are stopped by a smaller copy of their shapes, so that they still make contact.
constexpr float kCoreScale = 0.9f;

}  // namespace

// The pairs go first, while the shape still has its body, so that the bodies it touches can be
// woken.
void Simulation::Remove(Shape& shape) {
  pairs.Remove(shape);
  index.Remove(shape);
  Detach(shape);
  // `changed` holds just the shapes stamped with this step, and a removed one left there would
  // dangle.
  if (shape.lastChangeStep == step) std::erase(changed, &shape);
}

void Simulation::SetGeometry(Shape& shape, Geometry geometry) {
  pairs.DropContacts(shape);
  shape.geometry = std::move(geometry);
  shape.anchor.setCollisionShape(shape.geometry.get());
  if (shape.body) shape.body->UpdateMass();
  NoteChange(shape);
}

void Simulation::SetTraits(Shape& shape, const Shape::Traits& traits) {
  if (traits == shape.traits) return;
  const bool changesMass = traits.isTrigger != shape.traits.isTrigger;
  shape.traits = traits;
  shape.travel = Vec3(0);
  if (shape.body && changesMass) shape.body->UpdateMass();
  NoteChange(shape);
}

void Simulation::Place(Shape& shape, Body* body, const Pose& pose) {
  const bool changesBody = body != shape.body;
  if (!changesBody && pose == (body ? shape.poseInBody : shape.pose)) return;
  if (changesBody) {
    pairs.DropContacts(shape);
    Detach(shape);
    shape.body = body;
    if (body) body->shapes.push_back(&shape);
  }
  if (body) {
    shape.poseInBody = pose;
    body->UpdateMass();
  }
  // Until its first step a shape is only being set up, wherever its creator puts it.
  const bool isSettled = shape.leaf && shape.hasStepped;
  // A shape without a body that is moved after its first step stops being scenery for good, as
  // nothing here sets the flag back.
  if (body || isSettled) shape.isScenery = false;
  MoveShape(shape, body ? body->GetPose().ToWorld(pose) : pose,
            isSettled && !body ? Move::Travel : Move::Teleport);
}

void Simulation::Detach(Shape& shape) {
  Body* body = std::exchange(shape.body, nullptr);
  if (!body) return;
  std::erase(body->shapes, &shape);
  body->UpdateMass();
}

void Simulation::Add(Body& body) {
  body.isInSimulation = true;
  body.WakeUp();
  bodies.push_back(&body);
}

void Simulation::Remove(Body& body) {
  body.isInSimulation = false;
  std::erase(bodies, &body);
}

void Simulation::SetTraits(Body& body, const Body::Traits& traits) {
  const bool changesKind = traits.isKinematic != body.GetTraits().isKinematic;
  body.SetTraits(traits);
  // Nothing moves, but MayTouch depends on the kind, so the shapes are queued to be paired anew.
  if (changesKind) MoveShapes(body, Move::Teleport);
}

void Simulation::Teleport(Body& body, const Pose& pose) {
  body.Teleport(pose);
  MoveShapes(body, Move::Teleport);
}

void Simulation::Follow(Body& body, const Pose& pose) {
  body.Teleport(pose);
  MoveShapes(body, body.IsDynamic() ? Move::Teleport : Move::Travel);
}

void Simulation::Add(Constraint& constraint) {
  constraints.push_back(&constraint);
  CountJoint(constraint, 1);
}

// The joint must still name the bodies it was added with, or their counts go wrong.
void Simulation::Remove(Constraint& constraint) {
  std::erase(constraints, &constraint);
  CountJoint(constraint, -1);
}

void Simulation::CountJoint(const Constraint& constraint, int change) {
  for (Body* body : {constraint.a.body, constraint.b.body}) {
    if (!body) continue;
    body->jointCount += change;
    body->WakeUp();
  }
}

const ShapeIndex& Simulation::Index() {
  index.Balance();
  return index;
}

std::span<const Touch> Simulation::Step(float dt) {
  index.Balance();
  for (Body* body : bodies) {
    // Waking spreads through contacts and not through joints, so jointed bodies are kept awake.
    if (body->jointCount > 0) body->WakeUp();
    body->BeginStep(dt, gravity);
  }
  PairChangedShapes();
  pairs.Allow([&](const Shape& a, const Shape& b) { return MayTouch(a, b); });
  solver.Solve(bodies, pairs.UpdateContacts(step, dt), constraints, dt);

  for (Body* body : bodies) Advance(*body, dt);
  // Advance has queued the shapes it moved; without this, a trigger first reached in this step
  // would have no pair to test.
  PairChangedShapes();
  pairs.UpdateTriggers(step);
  // Has to follow the trigger test, which reads the travels.
  ForgetTravel();

  touches.clear();
  pairs.Report(touches);
  ++step;
  return touches;
}

void Simulation::Advance(Body& body, float dt) {
  if (body.IsDynamic() ? body.IsAsleep() : body.SteeredPose() == body.GetPose()) return;
  Vec3 motion = body.velocity * dt;
  if (body.IsDynamic()) {
    // Each shape may cut the motion further, and the next one starts from what is left.
    for (const Shape* shape : body.shapes) motion = StopAtScenery(*shape, motion);
  }
  body.Advance(motion, dt);
  MoveShapes(body, Move::Travel);
}

// Only the part of the motion that leads into the obstacle is cut, and the velocity is kept: the
// contact of the next step then gives the true impulse and bounce.
Vec3 Simulation::StopAtScenery(const Shape& shape, Vec3 motion) const {
  const float length = Length(motion);
  if (length < kLongestUncheckedMotion || shape.traits.isTrigger || !shape.geometry->isConvex()) {
    return motion;
  }
  const btUniformScalingShape core(static_cast<btConvexShape*>(shape.geometry.get()), kCoreScale);
  const Placed moving{core, shape.pose};
  // The shape's own bounds hold its core's; the triangles between the two lie beyond its reach.
  const Bounds& coreBounds = shape.bounds;
  std::optional<Impact> first;
  const auto visit = [&](const Shape& other) {
    if (other.body || other.traits.isTrigger || !MayTouch(shape, other)) return;
    // Casts only as far as the nearest hit so far, so that a later hit can replace it without a
    // comparison.
    const float limit = first ? first->distance : length;
    if (const auto impact = CastShape(moving, coreBounds, motion / length, limit, other.Here())) {
      first = impact;
    }
  };
  index.ForEachIn(Swept(shape.bounds, motion), visit, ShapeIndex::Kinds::Solid);
  if (!first) return motion;
  // Going (3, -4, 0), a length of 5, into a floor of normal (0, 1, 0) at distance 2, the motion
  // loses 0.6 of its -4 and becomes (3, -1.6, 0), so the body still slides.
  return motion - first->normal * (Dot(motion, first->normal) * (1 - first->distance / length));
}

void Simulation::MoveShapes(Body& body, Move move) {
  for (Shape* shape : body.shapes)
    MoveShape(*shape, body.GetPose().ToWorld(shape->poseInBody), move);
}

void Simulation::MoveShape(Shape& shape, const Pose& pose, Move move) {
  const Vec3 offset = pose.position - shape.pose.position;
  const bool isJump =
      move == Move::Teleport || !shape.traits.isDetected || Length(offset) > kLongestTravel;
  // Moves within a step add up, so 1 and then 2 make 3; a jump also wipes what was gathered before
  // it.
  shape.travel = isJump ? Vec3(0) : shape.travel + offset;
  shape.pose = pose;
  if (!shape.body) shape.anchor.setWorldTransform(ToBullet(pose));
  NoteChange(shape);
}

void Simulation::NoteChange(Shape& shape) {
  shape.bounds = BoundsOf(*shape.geometry, shape.pose);
  if (shape.traits.isDetected) {
    index.Place(shape, PairTable::ReachOf(shape));
  } else {
    index.Remove(shape);
  }
  shape.awaitsPairing = true;
  // Queued once per step however often it changes; awaitsPairing is what lets the second pairing
  // pass take it again.
  if (std::exchange(shape.lastChangeStep, step) != step) changed.push_back(&shape);
}

void Simulation::PairChangedShapes() {
  for (Shape* shape : changed) {
    if (!std::exchange(shape->awaitsPairing, false) || !shape->traits.isDetected) continue;
    const Bounds reach = PairTable::ReachOf(*shape);
    index.ForEachIn(reach, [&](Shape& other) {
      // The index may answer with roomier boxes, hence the exact test. When both shapes have
      // changed, Add can meet the pair twice and keeps the first.
      if (MayTouch(*shape, other) && Intersect(reach, PairTable::ReachOf(other))) {
        pairs.Add(*shape, other);
      }
    });
  }
}

bool Simulation::MayTouch(const Shape& a, const Shape& b) const {
  if (&a == &b || (a.body && a.body == b.body) || (a.isScenery && b.isScenery)) return false;
  if (!a.traits.isDetected || !b.traits.isDetected) return false;
  // For layers 2 and 5 this reads bit 5 of matrix[2].
  if ((matrix[a.traits.layer] >> b.traits.layer & 1) == 0) return false;
  // Triggers need no dynamic body and take no notice of joints.
  if (a.traits.isTrigger || b.traits.isTrigger) return true;

  const auto isDynamic = [](const Shape& shape) { return shape.body && shape.body->IsDynamic(); };
  return (isDynamic(a) || isDynamic(b)) &&
         std::ranges::none_of(constraints, [&](const Constraint* joint) {
           return !joint->bodiesCollide && joint->Joins(a.body, b.body);
         });
}

void Simulation::ForgetTravel() {
  // MoveShape queues what it moves, so no travel is left outside this list.
  for (Shape* shape : changed) {
    shape->travel = Vec3(0);
    shape->hasStepped = true;
  }
  changed.clear();
}

}  // namespace engine::physics
