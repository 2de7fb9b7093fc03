/*
 * Turns a moment in time into shown state and raised callbacks. Seek works out the cycle and the
 * time within it, EnterCycle finishes the cycle being left, and Show, which each subclass
 * overrides, applies the result. A sequence's Show seeks its parts in turn, with times counted
 * from their own starts.
 */
#include "engine/animation/tween/timeline.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// Frame times are floats: thirty of them must still add up to half a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

double Timeline::TotalSeconds() const {
  return IsEndless() ? kInfinity : delay + cycleSeconds * std::max(loops, 1);
}

void Timeline::Seek(double time, Callbacks callbacks) {
  const bool atEnd = time >= TotalSeconds() - kTimeTolerance;
  if (!IsAlive() || (complete && atEnd)) return;
  // A callback may seek this timeline again; the outer call then finds the count changed and
  // raises nothing further.
  const unsigned seek = ++seeks;
  position = std::clamp(time, 0.0, TotalSeconds());
  complete = false;

  if (time < delay && !atEnd) {
    if (std::exchange(cycle, kNoCycle) != kNoCycle) Show(kBeforeStart, callbacks);
    return;
  }
  if (cycle == kNoCycle) {
    cycle = 0;
    Raise(onStart, callbacks);
    if (seek != seeks) return;
  }

  const double played = time - delay;
  // With a delay of 0.5, cycles of 2 seconds and 3 loops, time 3 gives played 2.5: cycle 1, shown
  // at 0.5, or at 1.5 with yoyo.
  EnterCycle(atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played / cycleSeconds), callbacks);
  ShowInCycle(atEnd ? cycleSeconds : played - cycle * cycleSeconds, callbacks);
  if (seek == seeks) Raise(onUpdate, callbacks);
  if (seek != seeks || !atEnd) return;
  complete = true;
  Raise(onComplete, callbacks);
}

void Timeline::EnterCycle(int next, Callbacks callbacks) {
  if (next == cycle) return;
  if (next > cycle) ShowInCycle(cycleSeconds, callbacks);
  // Rewinds a sequence's parts silently, so that the next cycle runs them forwards again; a yoyo
  // turns round where it stands.
  if (next > cycle && !yoyo && IsAlive()) Show(kBeforeStart, Callbacks::Skip);
  cycle = next;
}

void Timeline::ShowInCycle(double time, Callbacks callbacks) {
  if (IsAlive()) Show(yoyo && cycle % 2 == 1 ? cycleSeconds - time : time, callbacks);
}

void Timeline::Raise(const Event<>& event, Callbacks callbacks) const {
  if (callbacks == Callbacks::Call && IsAlive()) event.Raise();
}

void ValueTimeline::Show(double time, Callbacks) {
  if (cycleSeconds <= 0) return apply(time < 0 ? 0 : 1);
  apply(Eased(ease, static_cast<float>(time / cycleSeconds)));
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> part) {
  // An endless part would make the sequence's own length infinite.
  if (part->IsEndless()) part->loops = 1;
  part->nested = true;
  cycleSeconds = std::max(cycleSeconds, start + part->TotalSeconds());
  parts.push_back({start, std::move(part)});
}

void SequenceTimeline::Show(double time, Callbacks callbacks) {
  // Going back, later parts are undone first, so that the earliest has the last word.
  const bool backwards = time < std::exchange(shown, time);
  const size_t count = parts.size();
  for (size_t i = 0; i < count && IsAlive() && shown == time; ++i) {
    // A copy, since a callback may insert parts and so move the vector's storage.
    const Part part = parts[backwards ? count - 1 - i : i];
    part.timeline->Seek(time - part.start, backwards ? Callbacks::Skip : callbacks);
  }
}

}  // namespace engine
