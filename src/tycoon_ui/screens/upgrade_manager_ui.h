#pragma once

#include "framework/engine_names.h"

namespace game {

class DepartmentManager;
class ProgressBarUI;

/// The manager's screen: his capacity, his price, whether he keeps up with the shops, and the
/// super manager on offer.
class UpgradeManagerUI : public Component {
 public:
  static void Describe(Schema<UpgradeManagerUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void Upgrade();

 private:
  void ShowSuperManager();
  void ShowAffordable();

  Ref<Text> levelText;
  /// Grey while the next level costs more than the city's cash; a tap then says so.
  Ref<Button> upgradeButton;
  Ref<Text> title;
  Ref<Text> subtitle;
  Ref<Text> productStats;
  Ref<Text> economyAdviceText;
  Ref<Text> activityLabel;
  Ref<ProgressBarUI> progress;
  Ref<DepartmentManager> currentManager;
  Ref<Text> managerTitle;
  Ref<SceneObject> superManagerIAPButton;
  Ref<SceneObject> superManagerAdButton;
  Ref<SceneObject> superManagerAdButtonText;
  Ref<SceneObject> superManagerAdButtonText2;
  Ref<SceneObject> superManagerAdButtonFreeText;
};

}  // namespace game
