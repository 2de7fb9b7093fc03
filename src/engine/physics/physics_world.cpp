/*
 * Drives the simulation from the scene's physics phases and carries results back. A step syncs
 * waiting changes, passes on settings, refreshes the joints, simulates, publishes the poses and
 * then tells the listeners. Changed bodies and colliders wait in stale lists, which Synced empties
 * before it hands out the simulation. Bodies and joints are held as plain pointers, so they must
 * be removed before they die.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

ContentValue Settings() { return Service<Content>().Files().Read("project")["physics"]; }

/// Two layers meet unless the entry of either leaves the other out.
Simulation::LayerMatrix ReadLayerMatrix() {
  Simulation::LayerMatrix matrix;
  matrix.fill(LayerMask::All().bits);
  for (const auto& [name, met] : Settings()["meets"].Or(std::map<std::string, LayerMask>())) {
    const int layer = LayerNamed(name);
    // Both directions are cleared, which keeps the matrix symmetric. If layer 3 lists only layer
    // 5, row 3 keeps bit 5 alone, and every row but 5 loses bit 3.
    matrix[layer] &= met.bits;
    for (int other = 0; other < kLayerCount; ++other) {
      if (!met.Contains(other)) matrix[other] &= ~LayerMask::Of(layer).bits;
    }
  }
  return matrix;
}

int DepthOf(const RigidBody* body) {
  int depth = 0;
  for (Ref<SceneObject> above = body->Object().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

// Works on its own copy, so the touch that the first side was told of stays as it was.
Touch Mirrored(Touch touch) {
  touch.impulse = -touch.impulse;
  for (ContactPoint& point : touch.points) point.normal = -point.normal;
  return touch;
}

void Call(ContactListener& listener, const Touch& touch, const Collision& collision) {
  Collider& other = *collision.collider;
  switch (touch.phase) {
    case Touch::Phase::Enter:
      return touch.isTrigger ? listener.OnTriggerEnter(other)
                             : listener.OnCollisionEnter(collision);
    case Touch::Phase::Stay:
      return touch.isTrigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
    case Touch::Phase::Exit:
      return touch.isTrigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
  }
}

}  // namespace

// Blend 1 before a step replaces the in-between poses that afterSteps may have left on the
// objects.
PhysicsWorld::PhysicsWorld()
    : simulation(Settings()["gravity"].As<Vec3>(), ReadLayerMatrix()),
      beforeStep(OnPhase(Phase::BeforePhysicsStep).Subscribe([this] { PublishPoses(1); })),
      onStep(OnPhase(Phase::PhysicsStep).Subscribe([this] { Step(); })),
      afterSteps(
          OnPhase(Phase::AfterPhysics).Subscribe([this] { PublishPoses(Time::PhysicsBlend()); })) {}

Body& PhysicsWorld::StateOf(RigidBody& body) { return body.State(); }

void PhysicsWorld::Add(RigidBody& body) {
  bodies.push_back(&body);
  // The newcomer goes to the end, though it may be the parent of a body already listed.
  areParentsFirst = false;
  simulation.Add(*body.state);
}

void PhysicsWorld::Remove(RigidBody& body) {
  // Constraints point at the body's state, so they go before it does. The joints stay enrolled and
  // may take hold again at a later step.
  for (Joint* joint : joints) {
    if (joint->heldBody == &body || &joint->Object() == &body.Object()) joint->LetGo();
  }
  std::erase(bodies, &body);
  Synced().Remove(*body.state);
}

void PhysicsWorld::RefreshSoon(RigidBody& body) { staleBodies.emplace_back(body); }
void PhysicsWorld::RefreshSoon(Collider& collider) { staleColliders.emplace_back(collider); }

// The lists are still full while this runs, so what it calls must use Unsynced; Synced would come
// straight back here. Whatever was destroyed while waiting has a null Ref and is skipped.
void PhysicsWorld::RefreshStale() {
  for (const Ref<RigidBody>& body : staleBodies) {
    if (body) body->Refresh();
  }
  staleBodies.clear();
  for (const Ref<Collider>& collider : staleColliders) {
    if (collider) Guarded(collider.Get(), "taking its shape", [&] { collider->Refresh(); });
  }
  staleColliders.clear();
}

void PhysicsWorld::Step() {
  // Joints come last because one that takes hold now fixes its rest pose from where the bodies
  // stand.
  Synced();
  for (const RigidBody* body : bodies) body->PassOnSettings();
  for (Joint* joint : joints) joint->Refresh();
  const std::span<const Touch> touches = simulation.Step(Time::kPhysicsStep);
  // Published before delivery, so that listeners find the objects where the step left them.
  PublishPoses(1);
  for (const Touch& touch : touches) Deliver(touch);
}

// The sort is repeated only after a body joined or a parent changed.
void PhysicsWorld::PublishPoses(float blend) {
  Synced();
  // Moving a body's object drags along the bodies below it, which must then be put back.
  if (!std::exchange(areParentsFirst, true)) std::ranges::stable_sort(bodies, {}, DepthOf);
  for (RigidBody* body : bodies) body->Publish(blend);
}

// A collider that a listener destroys keeps its memory until the frame ends; its `Ref` is null.
void PhysicsWorld::Deliver(const Touch& touch) {
  const Ref<Collider> a = touch.a;
  const Ref<Collider> b = touch.b;
  Tell(a, b, touch);
  // If a listener on the first side destroyed either collider, this second Tell returns at once.
  Tell(b, a, Mirrored(touch));
}

void PhysicsWorld::Tell(const Ref<Collider>& own, const Ref<Collider>& other, const Touch& touch) {
  if (!own || !other) return;
  listeners.clear();
  AppendListeners(own->Object());
  // A collider on the body's own object has had its listeners gathered already; adding them again
  // would tell them twice.
  if (const Ref<RigidBody> body = own->AttachedBody(); body && &body->Object() != &own->Object()) {
    AppendListeners(body->Object());
  }
  const Collision collision{other, other->AttachedBody(), own, touch.impulse,
                            std::span(touch.points).first(touch.pointCount)};
  for (const auto& [component, listener] : listeners) {
    // Checked before each call, since an earlier listener may have disabled this one or destroyed
    // a collider.
    if (!component || !component->IsActiveAndEnabled() || !own || !other) continue;
    Guarded(component.Get(), "a contact", [&] { Call(*listener, touch, collision); });
  }
}

// Most components hear nothing, and asking each whether it does is the dearest part; a described
// type knows, and turns itself into a listener without a search.
void PhysicsWorld::AppendListeners(const SceneObject& object) {
  object.VisitComponents([&](Entity& entity) {
    const TypeInfo& type = entity.GetTypeInfo();
    if (type.contactFaces) {
      const ContactFaces faces = type.contactFaces(entity);
      listeners.push_back({{faces.component, entity.GetEntityId()}, faces.listener});
    } else if (type.hooks.contacts) {
      if (auto* listener = dynamic_cast<ContactListener*>(&entity)) {
        listeners.push_back({{dynamic_cast<Component*>(&entity), entity.GetEntityId()}, listener});
      }
    }
  });
}

}  // namespace engine::physics
