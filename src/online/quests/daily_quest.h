#pragma once

#include "framework/engine_names.h"

/// The clock by which quests are refilled: the game server's, in local time.
namespace game::DailyQuest {

inline constexpr int QUEST_MAX = 3;

DateTime UnixTimeStampToDateTime(double seconds);
DateTime DateNow();
/// The coming midnight, when the day's allowance of challenges is topped up.
DateTime NextRefreshDate();
TimeSpan TimeToRefresh();

}  // namespace game::DailyQuest
