#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"

namespace game {

class CharacterData;
class CityData;
class RaceDataCollection;
struct ShowcaseRewardData;

/// What clearing a league pays.
struct LeagueRewardData {
  static void Describe(Schema<LeagueRewardData>& schema);

  /// The showcase of a reward that does not move the player on.
  std::vector<ShowcaseRewardData> GenerateRewardShowcaseData() const;

  /// False: the player stays, and is shown the reward.
  bool leagueUp = true;
  std::vector<Currency> currencies;
  /// Empty for none.
  std::string carId;
};

/// The design of one league: a city with its boss, and what it takes to leave it.
class LeagueData : public Asset {
 public:
  static void Describe(Schema<LeagueData>& schema);

  /// Refuses numbers that would make a boss race free or a league impossible to clear.
  void OnLoad() override;

  /// The racing points of one boss race.
  double RacingPointsPerMilestone() const { return leagueRacingPointRequirements / milestones; }

  std::string title;
  std::string description;
  /// The city's total profits that clear the league.
  double leagueCashRequirements = 0;
  /// For all of the city's boss races together.
  double leagueRacingPointRequirements = 0;
  /// Shown beside the next city's name.
  double prestigePointsOnCompletion = 1000;
  /// On the product value of every shop while the league is being played.
  float incomeMultiplier = 1;
  /// The boss races of the city.
  int milestones = 1;
  Ref<CityData> city;
  Ref<CharacterData> leagueBoss;
  LeagueRewardData rewardData;

  /// The league's races, in the order of the race list.
  Ref<RaceDataCollection> tracks;
};

/// A league as it is being played. Each look-up makes a new one.
struct League {
  Ref<LeagueData> data;
};

}  // namespace game
