#pragma once

#include <string>
#include <string_view>

#include "framework/save/game_state.h"

/// The saved values of the races and of the race meter, all in the global scope.
namespace game::race_keys {

inline constexpr std::string_view kScope = GameState::GlobalData;

/// Claims of the race meter made in this cycle.
inline constexpr std::string_view kClaimed = "RaceRewards-Claimed";
inline constexpr std::string_view kPointsAccumulated = "RaceRewards-PointsAccumulated";
/// Unix seconds of the cycle's third claim.
inline constexpr std::string_view kCooldownStart = "RaceRewards-CollectedTime-Global";

/// Followed by a race's id: the tick count of the first pickup since the race list refreshed the
/// track, and what has been picked up there since.
inline constexpr std::string_view kCollectedTime = "RaceRewards-CollectedTime-";
inline constexpr std::string_view kCollectedCash = "RaceRewards-CollectedCash-";
inline constexpr std::string_view kCollectedLeaguePoints = "RaceRewards-CollectedLeaguePoints-";

inline std::string ForRace(std::string_view prefix, std::string_view raceId) {
  return std::string(prefix).append(raceId);
}

/// The list-wide refresh of the race list.
inline constexpr std::string_view kListRefreshTime = "RaceRewards-CollectedTimeTicks-Global";
inline constexpr std::string_view kListCash = "RaceRewards-CollectedCash-Global";
inline constexpr std::string_view kListLeaguePoints = "RaceRewards-CollectedLeaguePoints-Global";

}  // namespace game::race_keys
