#pragma once

#include "online/items/item_asset.h"

namespace game {

class ChildMeshFitter;

/// Shows one reward: its model turning in the slot, or its icon for an item without one, and a
/// label such as "3 Coins".
class BattlePassReward : public Component {
 public:
  static void Describe(Schema<BattlePassReward>& schema);

  const BattleReward& reward() const { return reward_; }
  void SetReward(const BattleReward& reward);
  Ref<SceneObject> CreateModel();
  /// Fits the model to the slot again.
  void Fit();

  static std::string Label(const BattleReward& reward);

 private:
  Ref<Text> rewardLabel;
  Ref<ChildMeshFitter> rewardSlot;
  Ref<Image> rewardIcon;

  Ref<SceneObject> rewardModel;
  BattleReward reward_;
};

}  // namespace game
