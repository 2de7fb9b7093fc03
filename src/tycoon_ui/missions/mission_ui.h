#pragma once

#include "framework/engine_names.h"

namespace game {

class ProgressBarUI;

/// The HUD's mission panel: it marks a mission that the player has not looked into yet, and its
/// info button has the manager explain the mission and shows where it is.
class MissionUI : public Component {
 public:
  static void Describe(Schema<MissionUI>& schema);

  void SetUnchecked(int count);
  void SetChecked();
  void ShowInfo();
  void UpdateUI();

  bool check = false;

 private:
  Ref<SceneObject> checkIcon;
  Ref<Image> rewardIcon;
  Ref<ProgressBarUI> progressBar;
  Ref<Text> title;
  Ref<Text> rewardText;
  Ref<Text> notificationText;
  Ref<SceneObject> container;
  Ref<SceneObject> rewardContainer;
};

/// The banner of the current milestone and its active mission, which slides away without one.
class MilestoneUI : public Component {
 public:
  static void Describe(Schema<MilestoneUI>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void UpdateUI();
  void ShowUI();
  void HideUI();

 private:
  Ref<Text> title;
  Ref<Image> icon;
  Ref<ProgressBarUI> missionProgress;
  Ref<Text> missionTitle;
  Ref<Image> rewardIcon;
  Ref<Text> rewardText;
  Ref<UiRect> container;
  float hiddenOffset = 600;
  float slideSeconds = 1;
};

}  // namespace game
