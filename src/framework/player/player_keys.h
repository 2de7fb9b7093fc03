/*
 * Names the texts under which values about the player are filed in the save. They are saved data
 * themselves: after a text here is changed, a value stored under the old one is no longer found.
 */
#pragma once

#include <string_view>

/// The player's keys in the "global" scope of the save.
namespace game::player_keys {

inline constexpr std::string_view kGuid = "Player-GUID";
inline constexpr std::string_view kNick = "Player-Nick";
inline constexpr std::string_view kSessions = "Player-Sessions";
inline constexpr std::string_view kTimePlayed = "Player-TimePlayed";
inline constexpr std::string_view kCurrentPhase = "Player-CurrentPhase";
inline constexpr std::string_view kHasRated = "Player-HasRated";
inline constexpr std::string_view kDailyCarModPurchased = "DailyCarModPurchasedTicks";
inline constexpr std::string_view kSettingPrefix = "PlayerSetting-";

}  // namespace game::player_keys
