/*
 * Runs started routines from wait to wait. `Start` runs a routine up to its first wait,
 * `ResumeDue` goes on with those whose wait is over, and `Sweep` frees the ended ones. Ending only
 * marks an entry, so the list never shrinks during a pass.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Sixty frames must count as a second although their sum falls a hair short of it.
constexpr double kTolerance = 1e-6;

}  // namespace

bool RunningRoutine::IsAlive() const { return !ended && owner && *ownerEpoch == startEpoch; }

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner,
                                      const std::uint32_t& ownerEpoch) {
  const Routine::Frame frame = routine.frame;
  const auto running =
      std::make_shared<RunningRoutine>(std::move(routine), owner, &ownerEpoch, ownerEpoch, frame);
  // Must be set before the first resume, because a `Wait` reaches its record through this pointer.
  frame.promise().running = running.get();
  routines.push_back(running);
  Resume(*running);
  return RoutineHandle(running);
}

void RoutineScheduler::ResumeDue(Moment moment) {
  // The count is taken once, so routines started during the pass wait for a later one. The list
  // may grow meanwhile: the records are held by pointer and stay in place.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& running = *routines[i];
    // Asked again after `IsDue`, because a condition is user code that may stop the routine.
    if (running.IsAlive() && IsDue(running, moment) && running.IsAlive()) Resume(running);
  }
}

void RoutineScheduler::Sweep() {
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (std::shared_ptr<RunningRoutine>& running : routines) {
    // Moved aside so that the frames are destroyed on return, after the list is whole again;
    // destructors of their locals may start routines.
    if (!running->IsAlive()) ended.push_back(std::move(running));
  }
  std::erase(routines, nullptr);
}

bool RoutineScheduler::IsDue(RunningRoutine& running, Moment moment) {
  const bool isLaterFrame = moment == Moment::Update && Time::Frame() > running.waitFrame;
  switch (running.wait.kind) {
    case Wait::Kind::Seconds:
      // With a deadline of 3.0, a clock at 2.9999999 already counts as due.
      return isLaterFrame && Time::Now() + kTolerance >= running.deadline;
    case Wait::Kind::RealSeconds:
      return isLaterFrame && Time::RealNow() + kTolerance >= running.deadline;
    case Wait::Kind::EndOfFrame:
      return moment == Moment::EndOfFrame;
    case Wait::Kind::PhysicsStep:
      return moment == Moment::PhysicsStep;
    case Wait::Kind::Condition:
      break;
  }
  const Component* owner = running.owner.Get();
  try {
    return moment == Moment::Update && running.wait.condition();
  } catch (...) {
    ReportException(owner, "the condition of a routine");
    running.ended = true;
    return false;
  }
}

void RoutineScheduler::Resume(RunningRoutine& running) {
  const Component* owner = running.owner.Get();
  running.resumePoint.resume();
  if (!running.routine.frame.done()) return;
  running.ended = true;
  // Nobody awaits the outermost routine, so its stored exception is rethrown here.
  Guarded(owner, "a routine", [&] { running.routine.await_resume(); });
}

}  // namespace engine
