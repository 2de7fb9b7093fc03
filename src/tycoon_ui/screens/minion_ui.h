#pragma once

#include "framework/engine_names.h"

namespace game {

class Department;
struct MiniMechanic;

/// A minion's badge on its shop's screen: its level, or the shop level that brings it.
class MinionUI : public Component {
 public:
  static void Describe(Schema<MinionUI>& schema);

  void SetMinion(Ref<Department> shop, int index);
  void Activate() { activated = true; }
  void UpdateUI();
  void SetRequiredLevel(int _requiredLevel);

 private:
  const MiniMechanic& Minion() const;

  /// The minion's face.
  Ref<Image> icon;
  Ref<Graphic> levelContainer;
  Ref<Text> level;
  Ref<SceneObject> lockedLayer;
  int requiredLevel = 0;
  bool activated = false;
  Ref<Department> department;
  int minionIndex = 0;
  Color unavailableLevelup = engine::kWhite;
  Color availableLevelup = engine::kWhite;
};

}  // namespace game
