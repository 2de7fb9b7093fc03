#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/animation/tween/callbacks.h"
#include "engine/scene/routine.h"

namespace engine {

class SequenceTimeline;
class Timeline;

/// A weak handle to a tween, which runs whether or not the handle is kept. Once the tween is over,
/// every call does nothing. Callbacks capture `Ref`s, never `this`.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  /// `OutQuad` unless said otherwise.
  Tween Ease(engine::Ease ease) const;
  /// Passes once, before the first loop. The start value is read when it is over.
  Tween Delay(float seconds) const;
  /// Plays `count` times in all, from the start each time.
  Tween Loops(int count = kForever) const;
  /// Plays `count` times in all, every second time backwards.
  Tween Yoyo(int count = kForever) const;
  /// Also runs at time scale 0.
  Tween Unscaled() const;
  /// Stays after its end, to be rewound or restarted, until it is killed or its target goes.
  Tween KeepWhenComplete() const;

  /// Each adds to the callbacks that are there, at any time before the tween is over.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  Tween ClearCallbacks() const;

  Tween Pause() const;
  Tween Play() const;
  /// Puts the start value back, and pauses.
  Tween Rewind() const;
  Tween Restart() const { return Rewind().Play(); }
  /// Jumps to the end, unless there is none.
  void Complete(Callbacks callbacks = Callbacks::Call) const;
  /// Ends it where it stands, without callbacks.
  void Kill() const;

  /// Not yet killed, nor complete and gone.
  bool IsAlive() const;
  /// Alive, and neither paused nor complete.
  bool IsPlaying() const;

  /// Resumes when the tween is complete or killed.
  Wait operator co_await() const;

 protected:
  /// Null once it is over.
  std::shared_ptr<Timeline> Lock() const;

 private:
  friend class TweenSequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Timeline> timeline;
};

/// Tweens played as one. Set a tween up before adding it: from then on the sequence moves it.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  explicit TweenSequence(const std::shared_ptr<SequenceTimeline>& sequence);

  /// After all that is there.
  TweenSequence Append(const Tween& part) const;
  /// Together with the part added last.
  TweenSequence Join(const Tween& part) const;
  TweenSequence Insert(double atSeconds, const Tween& part) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(std::function<void()> callback) const;

 private:
  std::shared_ptr<SequenceTimeline> LockSequence() const;
};

}  // namespace engine
