#pragma once

#include <deque>
#include <map>

#include "accounts/challenge/leaderboard_controller.h"

namespace game {

class TierTitleText;

/// The HUD's way to the daily challenge, with the time left and the player's rank.
class LeaderBoardButtonUI : public Component {
 public:
  static void Describe(Schema<LeaderBoardButtonUI>& schema);

  void OnEnable() override;

  void OnTick();
  void SetTimeLeft(float timer);
  void OnLevelLoaded();
  void SetRanking(const std::optional<RaceRanking>& ranking);
  void UpdateUI(LeaderboardController::stateInfo info, const LeaderboardController::Package& obj);

 private:
  /// Shows the container once the controller is online.
  void ShowIfOnline();

  Ref<Text> rankingText;
  Ref<Text> timeLeftText;
  Ref<SceneObject> container;
};

/// A reward as a tile: its picture, its name and its amount.
class LeaderboardRewardItemUI : public Component {
 public:
  static void Describe(Schema<LeaderboardRewardItemUI>& schema);

  void SetInfo(const LeaderboardRewardWrapper& reward);
  bool Highlighted() const { return highlighted; }
  void SetHighlighted(bool value);
  void ToggleBackgroundHighlight(bool higlight);
  void ClaimRewardUI();

 private:
  Ref<Text> rewardText;
  Ref<Text> amountText;
  Ref<Image> icon;
  Ref<IconCollection> rewardIcons;
  Ref<Graphic> backGround;
  Color highlightedColor = engine::kWhite;
  Color regularColor = engine::kWhite;
  bool highlighted = false;
};

/// The prize of a finished challenge: granted as it opens, then tapped away tile by tile.
class LeaderBoardRewardView : public Component {
 public:
  static void Describe(Schema<LeaderBoardRewardView>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void DisableAllElements();
  void UpdateUI();
  void SetupViewForClaiming(const std::vector<LeaderboardRewardWrapper>& rewards);
  void OnStateChange(LeaderboardController::stateInfo info,
                     const LeaderboardController::Package& package);
  void ClaimReward();
  void ClaimAllRewards(float interval);

 private:
  Routine ClaimAllRewardsUI(float interval);

  Ref<Text> rewardText;
  std::vector<Ref<LeaderboardRewardItemUI>> rewardItemsUI;
  Template<LeaderboardRewardItemUI> rewardUIItemPrefab;
  Ref<SceneObject> rewardItemsUIParent;
  Ref<SceneObject> claimAllButton;
  Ref<SceneObject> claimRewardButton;
  std::deque<Ref<LeaderboardRewardItemUI>> rewardUIItemQueue;
  ClaimablePrize prizeToClaim;
};

/// One row of the day's board.
class LeaderboardItemUI : public Component {
 public:
  static void Describe(Schema<LeaderboardItemUI>& schema);

  void SetInfo(const LeaderboardItemNew& item, int ranking);

 private:
  Ref<Text> playerPositionText;
  Ref<Text> playerNameText;
  Ref<Text> timeText;
};

/// The reward tiers, with the one of the player's rank highlighted.
class LeaderboardRewardPreview : public Component {
 public:
  static void Describe(Schema<LeaderboardRewardPreview>& schema);

  void OnEnable() override;
  void OnStart() override;

  std::map<RaceRankRange, std::vector<Ref<LeaderboardRewardItemUI>>> SetupDictionary();
  void UpdateUI(LeaderboardController::stateInfo info, const LeaderboardController::Package& obj);
  void UnHighlightAllElements();
  void HighlightCurrentTier(const std::optional<RaceRanking>& ranking);

 private:
  std::map<RaceRankRange, std::vector<Ref<LeaderboardRewardItemUI>>>
      LeaderBoardRewardUIItemsInRankOrder;
  std::vector<Ref<LeaderboardRewardItemUI>> allElements;
  Template<LeaderboardRewardItemUI> rewardPrefab;
  Template<TierTitleText> tierTitlePrafab;
  Ref<SceneObject> containerParent;
  Ref<Text> yourRank;
};

/// The day's board, with the player's own time.
class LeaderboardViewUI : public Component {
 public:
  static void Describe(Schema<LeaderboardViewUI>& schema);

  void OnEnable() override;

  void UpdateUI(LeaderboardController::stateInfo info, const LeaderboardController::Package& obj);
  void UpdateLeaderBoard(const std::vector<LeaderboardItemNew>* items);
  Ref<LeaderboardItemUI> InstantiateNewLeaderBoardElement();

 private:
  std::vector<Ref<LeaderboardItemUI>> leaderboardUIItems;
  /// Whether a list of rows has come since the board was opened.
  bool boardReceived = false;
  Ref<Text> statusText;
  Ref<SceneObject> leaderBoard;
  Ref<LeaderboardItemUI> personalScore;
  Template<LeaderboardItemUI> leaderBoardItemPrefab;
  Ref<SceneObject> leaderBoardContentParent;
};

}  // namespace game
