/*
 * Turns calls on a handle into changes to the timeline it points to. They go through Lock, which
 * yields nothing once the timeline is over, so late calls fall through and chaining carries on
 * with the same handle. Settings and flags are only stored here, while jumps in time go through
 * the player's Seek. Sequences place their parts by start time.
 */
#include "engine/animation/tween/handle.h"

#include "engine/animation/tween/tween_player.h"

namespace engine {

// A timeline can still be held elsewhere after it has ended, so existing is not enough.
std::shared_ptr<Timeline> Tween::Lock() const {
  std::shared_ptr<Timeline> locked = timeline.lock();
  return locked && locked->IsAlive() ? locked : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  // The shared pointer holds the timeline until the change is done, even if a callback ends the
  // tween.
  if (const std::shared_ptr<Timeline> locked = Lock()) change(*locked);
  return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
  return With([&](Timeline& it) { it.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Timeline& it) { it.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Loops(int count) const {
  return With([&](Timeline& it) { it.loops = count; });
}

Tween Tween::Yoyo(int count) const {
  return Loops(count).With([](Timeline& it) { it.yoyo = true; });
}

Tween Tween::Unscaled() const {
  return With([](Timeline& it) { it.unscaled = true; });
}

Tween Tween::KeepWhenComplete() const {
  return With([](Timeline& it) { it.keptWhenComplete = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return With([&](Timeline& it) { it.Listen(it.onStart, std::move(callback)); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With([&](Timeline& it) { it.Listen(it.onUpdate, std::move(callback)); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](Timeline& it) { it.Listen(it.onComplete, std::move(callback)); });
}

Tween Tween::ClearCallbacks() const {
  return With([](Timeline& it) { it.subscriptions.clear(); });
}

Tween Tween::Pause() const {
  return With([](Timeline& it) { it.paused = true; });
}

Tween Tween::Play() const {
  return With([](Timeline& it) { it.paused = false; });
}

Tween Tween::Rewind() const {
  return Pause().With(
      [](Timeline& it) { TweenPlayer::Seek(it, Timeline::kBeforeStart, Callbacks::Skip); });
}

void Tween::Complete(Callbacks callbacks) const {
  With([&](Timeline& it) {
    if (!it.IsEndless()) TweenPlayer::Seek(it, it.TotalSeconds(), callbacks);
  });
}

void Tween::Kill() const {
  With([](Timeline& it) { it.killed = true; });
}

bool Tween::IsAlive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
  const std::shared_ptr<Timeline> locked = Lock();
  return locked && !locked->paused && !locked->IsComplete();
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] {
    const std::shared_ptr<Timeline> locked = tween.Lock();
    // A tween kept after its end still locks, so completion is tested as well. The handle copied
    // into the condition is weak and does not prolong the tween.
    return !locked || locked->IsComplete();
  });
}

TweenSequence::TweenSequence(const std::shared_ptr<SequenceTimeline>& sequence) : Tween(sequence) {}

std::shared_ptr<SequenceTimeline> TweenSequence::LockSequence() const {
  return std::static_pointer_cast<SequenceTimeline>(Lock());
}

TweenSequence TweenSequence::Append(const Tween& part) const {
  const auto sequence = LockSequence();
  // The present length is the next start: at 2 seconds, AppendInterval(1) makes it 3 and the
  // following part starts there.
  return sequence ? Insert(sequence->cycleSeconds, part) : *this;
}

TweenSequence TweenSequence::Join(const Tween& part) const {
  const auto sequence = LockSequence();
  return sequence ? Insert(sequence->LastStart(), part) : *this;
}

TweenSequence TweenSequence::Insert(double atSeconds, const Tween& part) const {
  const auto sequence = LockSequence();
  const auto added = part.Lock();
  // A part must be alive, belong to no sequence yet and not be this sequence itself; otherwise
  // nothing changes.
  if (sequence && added && !added->nested && added != sequence) sequence->Insert(atSeconds, added);
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  With([&](Timeline& it) { it.cycleSeconds += std::max(seconds, 0.0f); });
  return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
  // An empty sequence serves as the part, and its completion makes the call. This pointer must
  // last until Append has taken it, since the Tween made from it is only a weak handle.
  const auto moment = std::make_shared<SequenceTimeline>();
  return Append(Tween(moment).OnComplete(std::move(callback)));
}

}  // namespace engine
