/*
 * Runs the shop's reward items, from the tap to the grant. `Purchase` calls the virtual
 * `GiveReward`, whose base version fills the popup and hands it a callback that adds the reward to
 * the local player's inventory. The daily gift puts a time check before that step, the video item
 * puts a video before it, and the double-up item adds a timed bonus after it.
 */
#include "online/rewards/shop_item.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "framework/util/arena_utils.h"
#include "net/session/network.h"
#include "online/battle_pass/battle_pass_reward.h"
#include "online/battle_pass/reward_popup.h"
#include "online/items/inventory_update_info.h"
#include "services/ads/ad_available_waiter.h"
#include "services/ads/ads_controller.h"

namespace game {
namespace {

constexpr int kSecondsPerDay = 86'400;
constexpr std::string_view kTimerGlyph = "\uE004";
constexpr AdType kShopVideo = AdType::ShopReward;

}  // namespace

void ShopItem::Describe(Schema<ShopItem>& schema) {
  schema.Required("title", &ShopItem::title);
  schema.Required("reward", &ShopItem::reward);
  schema.Required("rewardPopup", &ShopItem::rewardPopup);
  schema.Required("purchaseButton", &ShopItem::purchaseButton);
  schema.Action("Purchase", &ShopItem::Purchase);
}

// The call is virtual, so a derived item's own conditions and extras apply to a plain tap too.
void ShopItem::Purchase() { GiveReward(); }

void ShopItem::GiveReward() {
  if (reward.amount == 0) return;
  rewardPopup->title->SetText(title);
  rewardPopup->reward->SetReward(reward);
  const Ref<SceneObject> button = purchaseButton;
  // The callback holds its own copy of the reward and a reference to the button, so it does not
  // touch this item when it runs later. If the button is gone by then, the source position falls
  // back to the origin.
  rewardPopup->Open([granted = reward, button] {
    InventoryUpdateInfo info{.sourcePosition = button ? button->Position() : Vec3(0)};
    granted.AddToInventory(PlayerProfile::local().Inventory, &info);
  });
}

void ShopItemDailyGift::Describe(Schema<ShopItemDailyGift>& schema) {
  schema.Extends<ShopItem>();
  schema.Required("activeRoot", &ShopItemDailyGift::activeRoot);
  schema.Required("inactiveRoot", &ShopItemDailyGift::inactiveRoot);
  schema.Required("inactiveTimerText", &ShopItemDailyGift::inactiveTimerText);
}

void ShopItemDailyGift::GiveReward() {
  PlayerProfile& profile = PlayerProfile::local();
  // Refuses while the stored time is now or later, the same test that `OnUpdate` uses to pick the
  // visible root.
  if (profile.freeRewardTime >= net::Network::Time()) return;
  ShopItem::GiveReward();
  // Free again after the next day boundary, not 24 hours after the tap: a gift taken at any hour
  // of day 19000 stores 19001 * 86,400. This is set as the popup opens, so a second tap is already
  // refused.
  profile.freeRewardTime = (net::Network::Day() + 1) * kSecondsPerDay;
}

void ShopItemDailyGift::OnUpdate() {
  const int freeAt = PlayerProfile::local().freeRewardTime;
  const int now = net::Network::Time();
  const bool available = freeAt < now;
  // Exactly one of the two roots is active at a time.
  activeRoot->SetActive(available);
  inactiveRoot->SetActive(!available);
  if (!available) {
    // The difference cannot be negative in this branch, because `freeAt` is at least `now`.
    inactiveTimerText->SetText(
        fmt::format("{}{}", kTimerGlyph, ArenaUtils::DurationToStringShort(freeAt - now)));
  }
}

void ShopItemRewardedVideo::Describe(Schema<ShopItemRewardedVideo>& schema) {
  schema.Extends<ShopItem>();
  schema.Field("adAvailableWaiter", &ShopItemRewardedVideo::adAvailableWaiter);
}

void ShopItemRewardedVideo::OnEnable() {
  if (adAvailableWaiter) adAvailableWaiter->SetAdType(kShopVideo);
}

void ShopItemRewardedVideo::Purchase() {
  // Without an ads controller the tap does nothing.
  if (!AdsController::instance) return;
  AdsController::instance->WatchRewardedVideo(
      kShopVideo, WhileAlive([this] {
        AdsController::instance->RewardedVideoWatched(kShopVideo);
        // Virtual again, so a double-up item also starts its bonus here.
        GiveReward();
      }));
}

void ShopItemDoubleUp::Describe(Schema<ShopItemDoubleUp>& schema) {
  schema.Extends<ShopItemRewardedVideo>();
  schema.Field("doubleXpDuration", &ShopItemDoubleUp::doubleXpDuration);
}

void ShopItemDoubleUp::GiveReward() {
  ShopItem::GiveReward();
  // Set from the current time, not added to what is left: with 300 seconds, buying at 1000 gives
  // 1300, and buying again at 1100 gives 1400, not 1600.
  PlayerProfile::local().doubleXpTime = net::Network::Time() + doubleXpDuration;
}

}  // namespace game
