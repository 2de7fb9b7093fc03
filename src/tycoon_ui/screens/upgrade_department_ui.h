#pragma once

#include "framework/engine_names.h"

namespace game {

class Department;
class MinionUI;
class ProgressBarUI;

/// The screen of one shop: its product, its staff's training and number, and its minions.
class UpgradeDepartmentUI : public Component {
 public:
  static void Describe(Schema<UpgradeDepartmentUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void UpgradeProductValue();
  void UpgradeEmployeeLevel();
  void UpgradeEmployeeCount();
  void OpenMinionView();

 private:
  void ShowFigures();
  void ShowMilestoneProgress();
  void ShowButtons();
  void ShowMinions();

  Ref<Text> productValueText;
  Ref<Text> employeeLevelText;
  Ref<Text> employeeCountText;
  Ref<Text> title;
  Ref<Text> subtitle;
  Ref<Text> productValueValue;
  Ref<Text> employeeSpeedValue;
  Ref<Text> employeeCountValue;
  Ref<Text> progressStatus;
  Ref<ProgressBarUI> progress;
  Ref<ProgressBarUI> progressTraining;
  Ref<ProgressBarUI> progressHiring;
  Ref<Department> currentDepartment;
  Ref<Image> icon;
  Ref<SceneObject> minionContainer;
  Template<MinionUI> minionTemplate;
  Ref<SceneObject> minionsUnlockedLayer;
  Ref<SceneObject> minionsLockedLayer;
  /// Shines once when a product level is bought.
  Ref<engine::Surface> progressBarEffect;
};

}  // namespace game
