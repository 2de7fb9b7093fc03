#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine and what it waits for.
struct RunningRoutine {
  bool IsAlive() const;

  Routine routine;
  Ref<Component> owner;
  /// One of the owner's counters, and its value at the start. Advancing it stops the routine.
  const std::uint32_t* ownerEpoch;
  std::uint32_t startEpoch;

  /// The innermost routine of the chain of awaited ones.
  std::coroutine_handle<> resumePoint;
  Wait wait;
  double deadline = 0;
  std::int64_t waitFrame = 0;
  bool ended = false;
};

/// Resumes the routines of all components, in the order they were started.
class RoutineScheduler {
 public:
  enum class Moment { Update, PhysicsStep, EndOfFrame };

  RoutineHandle Start(Routine routine, Component& owner, const std::uint32_t& ownerEpoch);
  void ResumeDue(Moment moment);
  /// Frees the routines that have ended. Their locals go while their owners' memory still stands.
  void Sweep();

 private:
  static bool IsDue(RunningRoutine& running, Moment moment);
  static void Resume(RunningRoutine& running);

  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace engine
