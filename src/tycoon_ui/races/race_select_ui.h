#pragma once

#include "framework/engine_names.h"

namespace game {

class ProgressBarUI;
class RaceData;
class RaceItem;
class RaceRewardsPanel;

/// The race list of the city: its races, the car that will race, the sales meter's multiplier, the
/// race meter and the league's boss race.
class RaceSelectUI : public Component {
 public:
  static void Describe(Schema<RaceSelectUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void PopulateRaces();
  void ShowCarSelectUI();
  void HideCarSelectUI();
  void OpenLeaguePopup();
  void BossRacePanelInit();
  void AttemptBossRace();
  void UpdateRefreshStatus();
  void ResetRefreshTimers();
  /// Refills every track of the list for gems.
  void RefreshRewards();

  Ref<Text> rpMultiplierText;
  Ref<SceneObject> raceContainer;
  Template<RaceItem> pfRaceItem;
  std::int64_t lastRefreshTimeValue = 0;
  double timeSinceRefresh = 0;
  int refreshRewardsCost = 20;
  double rewardRefreshThreshold = 28800;
  Ref<SceneObject> carSelectUI;
  Ref<Image> carIcon;
  Ref<Text> carTitle;
  Ref<Text> carLevel;
  Ref<RaceRewardsPanel> raceRewardsPanel;
  Ref<Image> bossIcon;
  Ref<ProgressBarUI> progressBar;
  Ref<Text> bossRaceButtonLabel;
  Ref<Button> bossRaceButton;

 private:
  /// The current league's races, in the order of the list.
  static std::vector<Ref<RaceData>> LeagueRaces();

  std::vector<Ref<RaceItem>> items;
};

}  // namespace game
