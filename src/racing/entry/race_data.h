#pragma once

#include "framework/engine_names.h"
#include "racing/track/racing_condition.h"

namespace game {

class CityData;
class LeagueData;

/// One race of a city's race list: its track and what it offers to pick up there.
class RaceData : public Asset {
 public:
  static void Describe(Schema<RaceData>& schema);

  /// Part of the keys of what has been picked up on its track.
  std::string id;
  std::string title;
  std::string description;
  Ref<LeagueData> targetLeague;
  /// The track's scene.
  std::string scenename;
  /// The pickups of each kind that its track holds after a refresh.
  int rewardCashAmount = 3;
  int rewardLeagueAmount = 3;
  Sprite icon;
  /// The weather that it is raced in.
  std::vector<RacingCondition> conditions;
  /// The city that the race belongs to; its banner is shown for the race.
  Ref<CityData> city;
  /// Only shown: the track's own settings set the laps driven.
  int laps = 3;
};

/// A league's races, in the order of its list.
class RaceDataCollection : public Asset {
 public:
  static void Describe(Schema<RaceDataCollection>& schema);

  std::vector<Ref<RaceData>> tracks;
};

}  // namespace game
