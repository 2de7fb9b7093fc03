#pragma once

#include "framework/engine_names.h"

namespace game {

class MissionUIItem;

/// The HUD's button to the daily missions, with a badge that counts those waiting to be claimed.
class DailyMissionPanelButton : public Component {
 public:
  static void Describe(Schema<DailyMissionPanelButton>& schema);

  void OnCreate() override;

  void UpdateBlip();
  void OpenDailyMissionsPanel();

 private:
  Ref<SceneObject> blip;
  Ref<Text> amountLabel;
};

/// The daily missions popup: a row a mission, and the time until the next day's.
class DailyMissionPanel : public Component {
 public:
  static void Describe(Schema<DailyMissionPanel>& schema);

  void OnEnable() override;

 private:
  Routine Countdown(int shownRefreshTime);

  Template<MissionUIItem> row;
  Ref<SceneObject> scrollerContent;
  Ref<Text> refreshTime;
  bool _timerActive = false;
};

}  // namespace game
