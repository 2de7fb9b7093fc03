/*
 * Joins awaited routines into one chain that shares a `RunningRoutine`. A `Wait` at any depth
 * stores its own frame as the resume point, so the scheduler goes on at the innermost routine.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Frame waiting) {
  frame.promise().running = waiting.promise().running;
  frame.promise().caller = waiting;
  return frame;
}

void Routine::await_resume() const {
  // Rethrown inside the awaiting routine, which may catch it or pass it up the chain.
  if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool Wait::await_suspend(Routine::Frame waiting) {
  RunningRoutine& running = *waiting.promise().running;
  // A stopped routine suspends even if its condition holds, since this wait is where it ends.
  if (kind == Kind::Condition && running.IsAlive() && condition()) return false;

  running.resumePoint = waiting;
  running.deadline = (kind == Kind::Seconds ? Time::Now() : Time::RealNow()) + seconds;
  running.waitFrame = Time::Frame();
  running.wait = std::move(*this);
  return true;
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && running->IsAlive();
}

void RoutineHandle::Stop() {
  if (const auto running = routine.lock()) running->ended = true;
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace engine
