#pragma once

#include "accounts/challenge/leaderboard_controller.h"

namespace engine {
class InputField;
}

namespace game {

/// The daily challenge's popup: the race of the day, the time left, the player's nick and car,
/// the start button, and the ways to the rank's prizes.
class RaceChallengeViewUI : public Component {
 public:
  static void Describe(Schema<RaceChallengeViewUI>& schema);

  void OnEnable() override;

  void UpdateInfo(Ref<RaceData> raceData);
  void UpdateGUI();
  void UpdateUI(LeaderboardController::stateInfo stateInfo,
                const LeaderboardController::Package& payload);
  void EnableStartButton();
  void OnTick();
  void StartDailyRace();
  void ClaimRewards();
  void ShowRewardTiers();
  void RenamePlayer();
  void ShowCarSelectUI();
  void HideCarSelectUI();

 private:
  Ref<Text> dailyChallengeTitle;
  Ref<Text> statusText;
  Ref<Text> timeLeftText;
  Ref<Text> playerNickText;
  Ref<SceneObject> startRaceButton;
  Ref<SceneObject> carSelectUI;
  Ref<Image> carIcon;
  Ref<Text> carTitle;
  Ref<Text> carLevel;
};

/// The nick field of the nick popup.
class PlayerNickInputView : public Component {
 public:
  static void Describe(Schema<PlayerNickInputView>& schema);

  void OnEnable() override;
  void OnDisable() override;
  void UpdateNick(const std::string& nick);
  /// The popup's button: closes it once the field holds a nick that the standings take, and
  /// otherwise says why it stays.
  void Confirm();

 private:
  Ref<engine::InputField> mainInputField;
  /// Shown while the field holds a nick that is too short or too long.
  Ref<Text> hint;
  Subscription endEdit;
};

}  // namespace game
