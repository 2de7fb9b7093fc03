#pragma once

#include <memory>

#include "framework/engine_names.h"
#include "racing/entry/racing_reward.h"

namespace game {

class Driver;
class ProgressBarUI;

/// One pickup's icon on the results: cash, league points or customers, lit when it was picked up.
class RacingRewardItemUI : public Component {
 public:
  static void Describe(Schema<RacingRewardItemUI>& schema);

  void OnEnable() override;
  void UpdateUI();

  Ref<Image> icon;
  std::optional<RacingReward> reward;
  Sprite iconCash;
  Sprite iconLeaguePoints;
  Sprite iconCustomers;
  bool active = false;
};

/// The body of the popup that a race's end opens back in the city: the place and time, what the
/// race pays, the driver's experience, and the offer to take three times as much for gems.
class RaceResultsUI : public Component {
 public:
  static void Describe(Schema<RaceResultsUI>& schema);

  /// Once the opener has set the rewards.
  void UpdateUI();
  void CollectWithGems();

  Ref<Text> raceTitleText;
  Ref<Text> racePosText;
  Ref<Text> raceTimeText;
  Ref<Text> cashRewardsText;
  Ref<Text> leagueRewardsText;
  Ref<Text> racingPointRewardsText;
  Ref<Text> customerRewardsText;
  Ref<Image> trackImage;
  Ref<SceneObject> cashRewardsContainer;
  /// Its children are `RacingRewardItemUI`s, one for each league-point pickup a track holds.
  Ref<SceneObject> leagueRewardsContainer;
  double cashReward = 0;
  double leaguePointsReward = 0;
  double racingPointsReward = 0;
  double customerReward = 0;
  Ref<Text> driverXPText;
  Ref<Text> driverXPProgressText;
  std::vector<RacingReward> rewards;
  std::shared_ptr<Driver> currentDriver;
  Ref<Image> driverIcon;
  Ref<ProgressBarUI> bossRaceProgress;
  Ref<Text> bossText;
  Ref<Text> bossRaceProgressText;
  /// Says, after a boss race, whether the boss was beaten.
  Ref<Text> bossRaceOutcome;
  Ref<Image> bossIcon;
  Ref<ProgressBarUI> driverXPProgress;
  Ref<SceneObject> racingManagerIcon;

 private:
  void ShowPlace();
  void ShowRewards();
  void ShowBossProgress();
  void ShowBossRaceOutcome();
  void ShowDriver();
};

}  // namespace game
