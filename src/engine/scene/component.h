#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A piece of data and behaviour on a `SceneObject`. Overrides of the hooks are public: the engine
/// looks at which ones a type has, and visits its components for those alone.
class Component : public Entity {
 public:
  /// Types with a lower order go first in every hook; within one order, the older component does.
  static constexpr int kOrder = 0;

  static void Describe(Schema<Component>& schema);

  /// Once, when the object is first active, even if this component is disabled. All components of
  /// a new tree are created before any of them is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after it was first enabled and before its first per-frame hook.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that had its `OnCreate`.
  virtual void OnDestroy() {}
  /// Only while `IsActiveAndEnabled`.
  virtual void OnObjectChanged(ObjectChange) {}
  /// Only after `ReportMovesTo`, and once until the world pose is next read. It comes in the middle
  /// of the move, so it may do no more than take note.
  virtual void OnMoved() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return live; }

  /// Removes this component alone at the end of the frame; its object stays.
  void DestroyComponent();
  void DestroyComponentNow();

  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }

  /// Runs `routine` up to its first wait. It ends when the object is deactivated or destroyed, but
  /// outlasts the disabling of this component. On an inactive object nothing is started.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  /// Calls a method of this component, or any callable, after scaled time. Unlike a routine, a
  /// delayed call also fires on an inactive object.
  template <class Handler>
  RoutineHandle CallAfter(double seconds, Handler handler) {
    return StartDelayedCall(seconds, std::nullopt, AsCallable(std::move(handler)));
  }

  template <class Handler>
  RoutineHandle CallEvery(double firstDelay, double interval, Handler handler) {
    return StartDelayedCall(firstDelay, interval, AsCallable(std::move(handler)));
  }

  void CancelDelayedCalls() { ++delayedCallEpoch; }

  /// The handler is a method of this component or a callable, with the event's arguments or none.
  template <class Handler, class... Args>
  void ListenWhileEnabled(Event<Args...>& event, Handler handler) {
    subscriptionsWhileEnabled.emplace_back(event.Subscribe(*this, std::move(handler)));
  }

  template <class Handler, class... Args>
  void ListenWhileAlive(Event<Args...>& event, Handler handler) {
    event.Subscribe(*this, std::move(handler));
  }

  /// Wraps a reply callback so that it does nothing once this component is gone; it may then
  /// safely capture `this`.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [self = Ref<const Component>(this), callback = std::move(callback)](auto&&... args) {
      if (!self) return;
      Guarded(self.Get(), "a callback", [&] { callback(std::forward<decltype(args)>(args)...); });
    };
  }

  std::string DebugName() const override;

 private:
  friend class SceneObject;
  friend class HookLists;

  template <class Class, class Method>
  std::function<void()> AsCallable(Method Class::* method) {
    return [self = static_cast<Class*>(this), method] { (self->*method)(); };
  }
  static std::function<void()> AsCallable(std::function<void()> callable) { return callable; }

  RoutineHandle StartDelayedCall(double delay, std::optional<double> interval,
                                 std::function<void()> call);

  /// These three bring the hooks up to date with the state. Calling one again, even from within a
  /// hook, does no harm.
  void CreateIfActive();
  void EnableOrDisable();
  void RunDestroyHook();

  SceneObject* object = nullptr;
  std::uint64_t serial = 0;
  std::uint32_t routineEpoch = 0;
  std::uint32_t delayedCallEpoch = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool startRequested = false;
  bool destroyed = false;
  std::vector<Subscription> subscriptionsWhileEnabled;
};

}  // namespace engine
