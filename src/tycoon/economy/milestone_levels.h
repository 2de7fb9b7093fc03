#pragma once

#include <algorithm>
#include <span>

/// Questions about the ascending list of levels at which a shop or the manager gains a milestone.
namespace game::milestone_levels {

/// From 1, before the first is reached.
inline int MilestoneAt(std::span<const int> milestones, int level) {
  return 1 + static_cast<int>(std::ranges::upper_bound(milestones, level) - milestones.begin());
}

/// The last one once all are reached, and 0 without any.
inline int Next(std::span<const int> milestones, int level) {
  if (milestones.empty()) return 0;
  const auto next = std::ranges::upper_bound(milestones, level);
  return next == milestones.end() ? milestones.back() : *next;
}

/// 0 before the first.
inline int LastReached(std::span<const int> milestones, int level) {
  const auto next = std::ranges::upper_bound(milestones, level);
  return next == milestones.begin() ? 0 : *std::prev(next);
}

}  // namespace game::milestone_levels
