#pragma once

#include "framework/engine_names.h"
#include "tycoon/departments/department_upgrade.h"

namespace game {

class Department;
class UpgradeButtonUI;

/// One upgrade row: the price of its next step, its lock, and for the track its level and effect.
class DepartmentUpgradeItemUI : public Component {
 public:
  static constexpr int kTrackMaxLevel = 10;

  static void Describe(Schema<DepartmentUpgradeItemUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();

 private:
  struct Step {
    double price = -1;
    int level = 0;
    int lockThreshold = 0;
  };

  Step NextStep() const;
  void ShowTrackLevel(int level) const;
  void ShowLock(int threshold) const;

  Ref<UpgradeButtonUI> upgradeButton;
  Ref<Button> button;
  Ref<Text> upgradeButtonLabel;
  DepartmentUpgradeType type = DepartmentUpgradeType::ProductValue;
  Ref<Department> department;
  Ref<SceneObject> unlockedLayer;
  Ref<SceneObject> lockedLayer;
  Ref<Text> lockedLayerText;
  Ref<Text> effectIncreaseLabel;
  Ref<Text> levelProgressLabel;
  Ref<engine::Surface> progressBarFill;
};

}  // namespace game
