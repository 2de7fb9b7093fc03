#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/inventory/reward.h"

namespace game {

/// One row of the rewards popup.
class RewardItemUI : public Component {
 public:
  static void Describe(Schema<RewardItemUI>& schema);

  void Initialize(Wrenchwolds::Reward value);
  void UpdateUI();

 private:
  Wrenchwolds::Reward reward;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Image> icon;
  Sprite iconDefault;
  /// By `Reward::Type`.
  std::vector<Sprite> icons;
};

/// The rewards popup: a column of rows that pop in one after another.
class RewardsUI : public Component {
 public:
  static void Describe(Schema<RewardsUI>& schema);

  void Add(Wrenchwolds::Reward reward) { rewardData.push_back(std::move(reward)); }
  void Add(std::vector<Wrenchwolds::Reward> list) { rewardData = std::move(list); }
  void Show();
  void ShowReward();

  static constexpr float kRowSpacing = 140;

 private:
  float rewardShowInterval = 0.5f;
  std::vector<Ref<RewardItemUI>> rewards;
  size_t rewardIndex = 0;
  Ref<SceneObject> rewardContainer;
  Template<RewardItemUI> pf_RewardItem;
  std::vector<Wrenchwolds::Reward> rewardData;
};

}  // namespace game
