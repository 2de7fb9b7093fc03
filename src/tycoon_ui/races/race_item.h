#pragma once

#include "framework/engine_names.h"

namespace game {

class RaceButton;
class RaceData;
class UIPopup;

/// One race of the race list: its track, the cash still to pick up there, and, once something has
/// been picked up, the time until the track fills again with an offer to refill it for gems.
class RaceItem : public Component {
 public:
  static void Describe(Schema<RaceItem>& schema);

  /// Once, when the list has set `raceData` and `popup`.
  void Initialize();
  void CheckLeagueLevel();
  void UpdateRefreshStatus();
  void UpdateUI();
  void ResetRefreshTimers();
  void RefreshRewards();
  /// Starts this race and closes the list.
  void Race();

  /// What is still there to pick up, as the track will spawn it.
  int CashRewardsLeft() const;

  Ref<UIPopup> popup;
  Ref<RaceButton> button;
  Ref<SceneObject> leagueLayer;
  int requiredLeagueLevel = 0;
  Ref<RaceData> raceData;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> rewardsRefreshTimeText;
  Ref<Text> cashRewardsAvailableText;
  Ref<Image> icon;
  Ref<Image> banner;
  double rewardRefreshThreshold = 28800;
  Ref<SceneObject> refreshRewardsContainer;
  std::string lastRefreshTimeString = "0";
  bool refreshing = false;
  double timeSinceRefresh = 0;
  int refreshRewardsCost = 20;

 private:
  void PayForRefresh(int price);
};

/// The start button of a race's row. With race limiting on, it waits for the sales meter.
class RaceButton : public Component {
 public:
  static void Describe(Schema<RaceButton>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void Race();

  Ref<RaceItem> raceItem;
  Ref<Button> button;
  Ref<Text> buttonText;
};

}  // namespace game
