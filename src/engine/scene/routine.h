#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it
/// with `StartRoutine`, or another routine awaits it. It takes its parameters by value and is never
/// a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept {
        return finished.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  /// Awaiting a routine runs it as a part of the waiting one.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame waiting);
  void await_resume() const;

 private:
  friend class RoutineScheduler;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Seconds, RealSeconds, Condition, EndOfFrame, PhysicsStep };

  bool await_ready() const { return false; }
  bool await_suspend(Routine::Frame waiting);
  void await_resume() const {}

  Kind kind = Kind::Seconds;
  double seconds = 0;
  std::function<bool()> condition;
};

/// Scaled time. However short, it resumes in a later frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Resumes after the next physics step has been simulated.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }

/// Goes on at once when the condition holds already; otherwise asks once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Stops or awaits a started routine or a delayed call. An empty handle is one that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  /// A routine that is executing right now goes on to its next wait and ends there.
  void Stop();

  Wait operator co_await() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

}  // namespace engine
