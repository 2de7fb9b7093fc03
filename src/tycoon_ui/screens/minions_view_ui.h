#pragma once

#include "framework/engine_names.h"

namespace game {

class Department;
class MiniMechanicItemUI;
struct MiniMechanic;

/// The list of a shop's minions, each with its upgrade.
class MinionsViewUI : public Component {
 public:
  static void Describe(Schema<MinionsViewUI>& schema);

  void OnStart() override;

 private:
  Ref<Department> _department;
  Ref<SceneObject> minionContainer;
  Template<MiniMechanicItemUI> itemTemplate;
};

/// One minion in the list: what it does, its level, and its price.
class MiniMechanicItemUI : public Component {
 public:
  static void Describe(Schema<MiniMechanicItemUI>& schema);

  void OnEnable() override;

  void SetMinion(Ref<Department> shop, int index);
  void UpdateUI();
  void UpgradeMiniMechanic();

 private:
  MiniMechanic& Minion() const;
  double Cost() const;

  Ref<Image> icon;
  Ref<SceneObject> levelContainer;
  Ref<Text> level;
  Ref<Text> title;
  Ref<Text> effect;
  Ref<SceneObject> lockedLayer;
  bool activated = false;
  Ref<Department> department;
  int minionIndex = 0;
  Ref<Button> upgradeButton;
  Ref<Text> upgradeButtonText;
};

}  // namespace game
