#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/tween/callbacks.h"
#include "engine/scene/event.h"

namespace engine {

/// What a `Tween` handle stands for: a stretch of time with a delay, loops and callbacks, which
/// can be shown at any moment in any order.
class Timeline {
 public:
  static constexpr double kBeforeStart = -1;

  virtual ~Timeline() = default;

  /// Shows the moment `time` seconds after the start of the delay.
  void Seek(double time, Callbacks callbacks);

  void Listen(Event<>& event, std::function<void()> callback) {
    if (callback) subscriptions.push_back(event.Subscribe(std::move(callback)));
  }

  double Position() const { return position; }
  /// With the delay and every loop; infinite for an endless one.
  double TotalSeconds() const;
  bool IsEndless() const { return loops < 0 && cycleSeconds > 0; }
  bool IsComplete() const { return complete; }
  bool IsAlive() const { return !killed && !target.IsStale(); }

  /// Null for a timeline that depends on nothing.
  Ref<const Entity> target;
  double cycleSeconds = 0;
  double delay = 0;
  /// Negative for no end.
  int loops = 1;
  bool yoyo = false;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool paused = false;
  bool keptWhenComplete = false;
  bool killed = false;
  /// Part of a sequence, which alone moves it.
  bool nested = false;
  Event<> onStart;
  Event<> onUpdate;
  Event<> onComplete;
  std::vector<Subscription> subscriptions;

 protected:
  /// Shows `time` seconds into one cycle, or `kBeforeStart`.
  virtual void Show(double time, Callbacks callbacks) = 0;

 private:
  static constexpr int kNoCycle = -1;

  void EnterCycle(int next, Callbacks callbacks);
  void ShowInCycle(double time, Callbacks callbacks);
  void Raise(const Event<>& event, Callbacks callbacks) const;

  double position = 0;
  int cycle = kNoCycle;
  bool complete = false;
  /// Counts seeks, so that one notices when a callback has sought elsewhere meanwhile.
  unsigned seeks = 0;
};

/// Hands its eased progress to a function.
class ValueTimeline : public Timeline {
 public:
  explicit ValueTimeline(std::function<void(float)> apply) : apply(std::move(apply)) {}

 private:
  void Show(double time, Callbacks callbacks) override;

  std::function<void(float)> apply;
};

/// Other timelines, each at its own time.
class SequenceTimeline : public Timeline {
 public:
  void Insert(double start, std::shared_ptr<Timeline> part);
  double LastStart() const { return parts.empty() ? 0 : parts.back().start; }

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(double time, Callbacks callbacks) override;

  std::vector<Part> parts;
  double shown = kBeforeStart;
};

}  // namespace engine
