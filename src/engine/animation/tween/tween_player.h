#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween/timeline.h"

namespace engine {

/// Owns this run's tweens and moves them on once a frame, the oldest first.
class TweenPlayer {
 public:
  TweenPlayer();

  void Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }
  /// Those that are not part of a sequence.
  std::vector<std::shared_ptr<Timeline>> TimelinesOf(EntityId target) const;

  /// Seeks, and ends a timeline that is done or whose code threw.
  static void Seek(Timeline& timeline, double time, Callbacks callbacks);

 private:
  void Advance();

  std::vector<std::shared_ptr<Timeline>> timelines;
  Subscription everyFrame;
};

}  // namespace engine
