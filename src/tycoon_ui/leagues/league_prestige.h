#pragma once

#include "framework/engine_names.h"

namespace game {

class ProgressBarUI;

/// The league panel: the city and its boss, the next city, and the two buttons that start the boss
/// race and clear the league.
class LeaguePrestige : public Component {
 public:
  static void Describe(Schema<LeaguePrestige>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void AttemptBossRace();
  void AttemptPrestige();

 private:
  void ShowCity();
  void ShowEventCity();
  void ShowLeagueCity();
  /// Paid out, with its car (if any) in the garage: nothing more to claim here.
  bool IsRewardCollected() const;
  void ShowCashProgress();
  void SetLeagueUpButton(bool on);
  void SetClaimRewardsButton(bool on);

  Ref<ProgressBarUI> progressCash;
  Ref<ProgressBarUI> progressRP;
  Ref<ProgressBarUI> progressMissions;
  Ref<Button> bossRaceButton;
  Ref<Text> bossRaceButtonText;
  Ref<Button> leagueUpButton;
  Ref<Text> leagueUpButtonText;
  Ref<Button> buttonClaimRewards;
  Ref<Text> buttonClaimRewardsText;
  Ref<Text> currentCityText;
  Ref<Image> currentCityImage;
  Ref<Image> currentCityBossIcon;
  Ref<Text> currentBossTitle;
  Ref<Text> currentBossDescription;
  Ref<Text> nextCityTitle;
  Ref<Image> nextCityGarageIcon;
  Ref<SceneObject> nextCityGarageLock;
  Ref<SceneObject> nextCitySlot;
  /// The league-up part, and the event's missions part.
  Ref<SceneObject> stage2A;
  Ref<SceneObject> stage2B;
};

}  // namespace game
