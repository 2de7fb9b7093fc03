#pragma once

#include "online/items/item_asset.h"

namespace game {

class AdAvailableWaiter;
class RewardPopup;

/// An item of the online shop: its reward is shown in a popup and granted when that closes.
class ShopItem : public Component {
 public:
  static void Describe(Schema<ShopItem>& schema);

  /// The purchase button.
  virtual void Purchase();
  virtual void GiveReward();

 protected:
  std::string title;
  BattleReward reward;
  Ref<RewardPopup> rewardPopup;
  Ref<SceneObject> purchaseButton;
};

/// Free once a server day.
class ShopItemDailyGift : public ShopItem {
 public:
  static void Describe(Schema<ShopItemDailyGift>& schema);

  void OnUpdate() override;
  void GiveReward() override;

 private:
  Ref<SceneObject> activeRoot;
  Ref<SceneObject> inactiveRoot;
  Ref<Text> inactiveTimerText;
};

/// Paid for by watching a video: the reward comes only once a whole video has been seen, so
/// that a tap alone buys nothing.
class ShopItemRewardedVideo : public ShopItem {
 public:
  static void Describe(Schema<ShopItemRewardedVideo>& schema);

  void OnEnable() override;
  void Purchase() override;

 private:
  /// Greys the button while no video is ready, and shows the Finance Manager's badge in place of
  /// its face when he pays without one.
  Ref<AdAvailableWaiter> adAvailableWaiter;
};

/// Doubles battle-pass experience for a while. Buying it again starts the while afresh.
class ShopItemDoubleUp : public ShopItemRewardedVideo {
 public:
  static void Describe(Schema<ShopItemDoubleUp>& schema);

  void GiveReward() override;

 private:
  int doubleXpDuration = 300;
};

}  // namespace game
