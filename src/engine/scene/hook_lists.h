#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Component;

/// The components to visit for `OnStart` and for each per-frame hook, in the order of their calls.
class HookLists {
 public:
  void RequestStart(Component& component);
  /// Starts the components that wait for it, and those that they bring about.
  void RunStarts();

  void RunPhysicsSteps();
  void RunUpdates();
  void RunLateUpdates();

 private:
  struct List {
    void Add(Component& component);
    /// Drops the destroyed and restores the order.
    void Tidy();

    std::vector<Ref<Component>> components;
    bool isSorted = true;
    bool hasDestroyed = false;
  };

  static bool RunsBefore(const Ref<Component>& a, const Ref<Component>& b);
  void Start(Component& component);
  void Run(List& list, void (Component::*hook)(), const char* hookName);

  List starts;
  List physicsSteps;
  List updates;
  List lateUpdates;
};

}  // namespace engine
