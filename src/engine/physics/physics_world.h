#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

namespace engine {
class Joint;
}

namespace engine::physics {

/// Joins the simulation to the scene: it passes on what the game changed, runs the steps, moves
/// the transforms and tells the listeners. Private to engine/physics.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get() { return Service<PhysicsWorld>(); }
  PhysicsWorld();

  /// The simulation, once every change in the scene has reached it.
  Simulation& Synced() {
    if (!staleBodies.empty() || !staleColliders.empty()) RefreshStale();
    return simulation;
  }
  Simulation& Unsynced() { return simulation; }
  Body& StateOf(RigidBody& body);

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Joint& joint) { joints.push_back(&joint); }
  void Remove(Joint& joint) { std::erase(joints, &joint); }
  void RefreshSoon(RigidBody& body);
  void RefreshSoon(Collider& collider);
  void NoteReparenting() { areParentsFirst = false; }

 private:
  void RefreshStale();
  void Step();
  void PublishPoses(float blend);
  void Deliver(const Touch& touch);
  void Tell(const Ref<Collider>& own, const Ref<Collider>& other, const Touch& touch);

  Simulation simulation;
  std::vector<RigidBody*> bodies;
  std::vector<Joint*> joints;
  std::vector<Ref<RigidBody>> staleBodies;
  std::vector<Ref<Collider>> staleColliders;
  /// A component that hears contacts, and the listener that it is, valid while it lives.
  struct Listener {
    Ref<Component> component;
    ContactListener* listener;
  };

  void AppendListeners(const SceneObject& object);

  std::vector<Listener> listeners;
  bool areParentsFirst = true;
  Subscription beforeStep;
  Subscription onStep;
  Subscription afterSteps;
};

}  // namespace engine::physics
