#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/engine_names.h"

namespace game {

class BattlePass;
class BattlePassReward;
class RewardPopup;
struct InventoryUpdateInfo;

/// The menu's bar of the battle pass: the level, the experience within it and the next reward. A
/// gain fills it level by level, and each level reached shows its reward before it is granted.
class BattlePassProgressView : public Component {
 public:
  static void Describe(Schema<BattlePassProgressView>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

  void UpdateNextRewardIcon(int level);
  void UpdateProgressInstantly();
  void InventoryUpdated(const std::string& itemId, int oldAmount, int newAmount,
                        InventoryUpdateInfo* updateInfo);
  void AmountChanged(int oldAmount, int newAmount);
  void AnimateToLevel(int oldLevel, int newLevel);
  void AnimateLevelProgress(int xp, int level, bool levelUp, std::function<void()> onCompleted);
  /// Shows the rewards of the levels above the last claimed one up to `newLevel`, all of them,
  /// and grants them when the popup closes. Null when there is nothing to wait for.
  engine::TweenSequence AddLevelUpRewards(int newLevel);

  /// The experience that the bar shows.
  float animatedProgress() const { return animatedProgress_; }

 private:
  void ShowProgress(float experience, float from, float to);

  Ref<Slider> progresBar;
  Ref<Text> levelText;
  Ref<Text> progressText;
  Ref<BattlePassReward> nextReward;
  Ref<SceneObject> trophyIcon;
  Ref<RewardPopup> rewardPopup;

  Ref<BattlePass> battlePass;
  float animatedProgress_ = 0;
  bool started = false;
};

}  // namespace game
