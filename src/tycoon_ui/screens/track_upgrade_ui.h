#pragma once

#include "framework/engine_names.h"

namespace engine {
class ScrollView;
}

namespace game {

class CityData;
class StarContainer;

/// The test track's screen: its level, the next computer car that it brings, and its upgrades.
class TrackUpgradeUI : public Component {
 public:
  static void Describe(Schema<TrackUpgradeUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  /// A `DepartmentUpgradeType`.
  void Upgrade(int type);
  void ScrollToLeaguePointUpgrades();

 private:
  Ref<Image> cityIcon;
  Ref<Image> nextUnlockIcon;
  Ref<Text> unlockMainTitle;
  Ref<Text> trackLevelLabel;
  Ref<Text> nextUnlockNameLabel;
  Ref<Text> nextUnlockAtLabel;
  Ref<SceneObject> checkmark;
  Ref<StarContainer> starContainer;
  Ref<engine::ScrollView> scrollRect;
  Ref<UiRect> leaguePointUpgradesParent;
  Ref<CityData> _currentCity;
};

}  // namespace game
