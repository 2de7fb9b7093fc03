/*
 * Advances the registered timelines in the tween phase of each frame. Advance adds the frame's
 * delta to a running timeline's position and hands it to Seek, which marks the timeline killed on
 * an exception or on completion. Advance then drops those that are dead or belong to a sequence.
 */
#include "engine/animation/tween/tween_player.h"

#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine {

TweenPlayer::TweenPlayer() : everyFrame(OnPhase(Phase::Tweens).Subscribe([this] { Advance(); })) {}

std::vector<std::shared_ptr<Timeline>> TweenPlayer::TimelinesOf(EntityId target) const {
  std::vector<std::shared_ptr<Timeline>> found;
  for (const std::shared_ptr<Timeline>& timeline : timelines) {
    if (timeline->target.Id() == target && !timeline->nested) found.push_back(timeline);
  }
  return found;
}

void TweenPlayer::Seek(Timeline& timeline, double time, Callbacks callbacks) {
  try {
    timeline.Seek(time, callbacks);
  } catch (...) {
    ReportException(timeline.target.Get(), "a tween");
    // Killed, so that the same exception does not come back every frame.
    timeline.killed = true;
  }
  if (timeline.IsComplete() && !timeline.keptWhenComplete) timeline.killed = true;
}

void TweenPlayer::Advance() {
  // By index, since callbacks add tweens; those begin in the next frame.
  for (size_t i = 0, count = timelines.size(); i < count; ++i) {
    // Refers to the timeline, not to its slot, so it stays valid when a callback's Add moves the
    // vector's storage.
    Timeline& timeline = *timelines[i];
    const float delta = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (timeline.paused || timeline.nested || delta == 0) continue;
    Seek(timeline, timeline.Position() + delta, Callbacks::Call);
  }
  std::erase_if(timelines, [](const auto& one) { return one->nested || !one->IsAlive(); });
}

}  // namespace engine
