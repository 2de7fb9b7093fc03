#pragma once

#include <memory>

#include "framework/engine_names.h"
#include "tycoon_ui/cars/driver_skill.h"

namespace game {

class Driver;
class DriverViewUI;

/// One skill of the driver screen: locked until its level, then its level, effect and upgrade.
class DriverSkillItem : public Component {
 public:
  static void Describe(Schema<DriverSkillItem>& schema);

  void OnEnable() override;

  void Initialize(Ref<DriverViewUI> view, DriverSkill value);
  void UpdateUI();
  void Upgrade();

 private:
  DriverSkill skill;
  Ref<DriverViewUI> driverView;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> level;
  Ref<Text> effects;
  Ref<Text> lockedText;
  Ref<Image> icon;
  Ref<SceneObject> lockedLayer;
  Ref<SceneObject> unlockedLayer;
  /// Hidden while the skill is locked.
  Ref<SceneObject> upgradeButton;
  Ref<engine::Surface> skillProgressBar;
};

/// The driver screen: the car screen's driver with level, skill points and experience, and a row
/// for each skill.
class DriverViewUI : public Component {
 public:
  static void Describe(Schema<DriverViewUI>& schema);

  void OnStart() override;

  void UpdateUI();
  /// Only in a debug build.
  void UpgradeDriver();

  const std::shared_ptr<Driver>& GetDriver() const { return driver; }

 private:
  Ref<Text> title;
  Ref<Text> level;
  Ref<Text> description;
  Ref<Image> icon;
  Ref<SceneObject> driverUpgradeButton;
  std::shared_ptr<Driver> driver;
  Template<DriverSkillItem> pfDriverSkill;
  Ref<SceneObject> driverSkillContainer;
};

}  // namespace game
