#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/daily_missions/daily_mission_data.h"

namespace game {

class MissionData;

/// A row of a mission list: a story mission of a milestone, or a daily mission with its claim.
class MissionUIItem : public Component {
 public:
  static void Describe(Schema<MissionUIItem>& schema);

  void Initialize(const MissionData& missionData);
  void Initialize(const DailyMissionData& data);
  void DailyClaimButtonClicked();

 private:
  Ref<Text> labelTitle;
  Ref<Text> labelDone;
  Ref<SceneObject> progressBar;
  Ref<Slider> progressFill;
  Ref<Text> labelProgress;
  Ref<Graphic> background;
  Ref<Image> imageReward;
  Ref<Image> imageCheckmark;
  Ref<SceneObject> imageRewardGlow;
  Color lockedColor;
  Color doneColor;
  Color activeColor;
  DailyMissionData myData;
  Ref<Button> dailyClaimButton;
  Ref<Text> rewardAmountLabel;
  Ref<SceneObject> pulseTween;
  Ref<SceneObject> activeView;
  Ref<SceneObject> claimableView;
  Ref<SceneObject> claimedView;
};

}  // namespace game
