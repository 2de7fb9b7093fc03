#pragma once

#include "framework/controller.h"
#include "tycoon_ui/characters/character.h"
#include "tycoon_ui/leagues/league_data.h"

namespace game {

class CityData;

/// The ladder of leagues that leads from city to city. The player's league level is global; the
/// racing points and the boss races won are kept per city. Another city than the player's own can
/// be played for a while: a seasonal city, or an earlier one chosen on the world map.
class LeagueController : public Controller {
 public:
  static void Describe(Schema<LeagueController>& schema);

  void OnCreate() override;
  void OnEnable() override;

  /// The player's own league.
  void Initialize() override;
  /// Plays that league's city without changing the player's level.
  void Initialize(Ref<LeagueData> leagueData);

  void UpdateProgress();
  void UpdateProgressDeferred();

  const League& GetCurrentLeague() const { return currentLeague; }
  Ref<CityData> GetCurrentCity() const;
  const Character& GetCurrentBoss() const { return _currentBoss; }
  int GetCurrentLeagueLevel() const { return _currentLeagueLevel; }
  int GetActiveLeagueLevel() const { return _activeLeagueLevel; }
  /// False while another city than the player's own is being played.
  bool GetCurrentLeagueLevelActive() const { return _currentLeagueLevel == _activeLeagueLevel; }
  /// The current league itself at the last one.
  League GetNextLeague() const;
  /// No data at the first.
  League GetPreviousLeague() const;
  /// Null past the end.
  Ref<LeagueData> GetLeague(int level) const;
  /// -1 for one that is not on the ladder.
  int IndexOf(const Ref<LeagueData>& leagueData) const;
  const std::vector<Ref<LeagueData>>& Leagues() const { return leagues; }

  /// 1 when the next boss race is due.
  float GetBossRaceProgress() const;
  bool IsBossRaceReached() const;
  /// All the city's boss races are won.
  bool IsFinalMilestone() const;

  void SetTotalRP(double value);
  void AddTotalRP(double points);
  void LevelUpMilestone();
  bool LeagueRewardClaimed() const;

  void ClaimLeagueClearReward();
  /// Nothing at the last league.
  void LeagueLevelUp();
  void LeagueLevelDown();

  void DebugAddTotalRP() { AddTotalRP(1000); }
  void DebugCompleteBossRaces();

  static inline Ref<LeagueController> Instance;
  static inline Event<> OnLeagueProgressUpdated;

  /// The city's total profits, and its racing points since the last won boss race, at the last
  /// update.
  double currentCashProgress = 0;
  double currentRacingPointProgress = 0;
  int currentMilestone = 0;
  double totalRPCollected = 0;

 private:
  void LoadCityProgress();
  std::string CityScope() const;

  std::vector<Ref<LeagueData>> leagues;
  Character _currentBoss;
  int _currentLeagueLevel = 0;
  int _activeLeagueLevel = 0;
  League currentLeague;
};

}  // namespace game
