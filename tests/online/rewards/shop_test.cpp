/*
 * Runs the shop against a server clock that the tests move, and checks when its offers pay. An
 * offer is bought with `Purchase`; a video offer then needs its video watched to the end. The
 * reward popup opens next, and coins are paid when it closes, which is what `Collect` does.
 * `SpawnShop` has to come first in a test, since it finds the popup and the offers that the
 * helpers use.
 */
#include "engine/ui/graphics/text.h"
#include "net/session/network.h"
#include "online/battle_pass/reward_popup.h"
#include "online/rewards/inventory_item_amount_text.h"
#include "online/rewards/shop_item.h"
#include "services/ads/test_video_card.h"
#include "support/profile_test.h"

namespace game {
namespace {

constexpr int kDay = 86'400;

class ShopTest : public test::ProfileTest {
 protected:
  void SpawnShop() {
    const Ref<SceneObject> root = Spawn(R"({"name": "Canvas", "canvas": 0, "children": [
      {"template": "online/pass/reward_popup"},
      {"template": "online/shop/shop", "with": {"rewardPopup": "#RewardPopup"}},
      {"name": "Coins", "text": {}, "components": [{"type": "InventoryItemAmountText",
        "item": "online/items/currencies/Coins", "amountText": ".:Text"}]}]})");
    root->MakePersistent();
    popup = root->GetComponentInChildren<RewardPopup>(engine::Inactive::Include);
    gift = root->GetComponentInChildren<ShopItemDailyGift>();
    doubleUp = root->GetComponentInChildren<ShopItemDoubleUp>();
    for (const Ref<ShopItemRewardedVideo>& item : FindComponents<ShopItemRewardedVideo>()) {
      // The double experience offer is a rewarded video too, so it turns up in this search and has
      // to be passed over to find the one that pays coins.
      if (item.Get() != doubleUp.Get()) videoCoins = item;
    }
    RunFrames(2);
  }

  /// Buys a video offer, and watches its video to the end or closes it early.
  void BuyWithVideo(ShopItemRewardedVideo& item, bool toTheEnd = true) {
    item.Purchase();
    // The card does not have to be there as soon as `Purchase` returns, so its arrival is awaited
    // before its end.
    RunUntil([] { return bool(FindComponent<TestVideoCard>()); });
    if (toTheEnd) {
      RunUntil([] { return !FindComponent<TestVideoCard>(); });
    } else {
      FindComponent<TestVideoCard>()->Close();
    }
    RunFor(0.5);
  }

  void Collect() {
    // The popup gets half a second to open before it is closed, and the same again to finish
    // closing.
    RunFor(0.5);
    popup->Close();
    RunFor(0.5);
  }

  /// To `secondsIntoDay` of the server day that follows.
  void GoToNextDayAt(int secondsIntoDay) {
    const int now = net::Network::Time();
    // At 100,000 s the next day starts at 172,800 s, so a target of 30 s into it means going away
    // for 72,830 s. From midnight exactly, it goes on a whole day.
    const int nextDay = (now / kDay + 1) * kDay;
    GoAway(nextDay + secondsIntoDay - now);
  }

  Ref<RewardPopup> popup;
  Ref<ShopItemDailyGift> gift;
  Ref<ShopItemDoubleUp> doubleUp;
  Ref<ShopItemRewardedVideo> videoCoins;
};

TEST_F(ShopTest, TheDailyGiftIsFreeOnceAServerDayAndPaysWhenItsPopupCloses) {
  SpawnShop();
  // Thirty seconds before midnight, so the next gift is due after a few moments and not after 24
  // hours.
  GoToNextDayAt(kDay - 30);
  gift->Purchase();
  EXPECT_EQ(Profile().Inventory.Count("coins"), 0) << "paid only once the popup closes";
  Collect();
  EXPECT_EQ(Profile().Inventory.Count("coins"), 100);
  EXPECT_EQ(Profile().freeRewardTime, (net::Network::Day() + 1) * kDay);

  // This second try on the same day must give nothing; the total of 200 at the end would show it
  // if it did.
  gift->Purchase();
  // Goes to midnight exactly, where the gift is still refused; one second later it is given.
  GoAway(kDay - (net::Network::Time() % kDay));
  gift->Purchase();
  EXPECT_FALSE(popup->IsOpen()) << "not yet at midnight itself";
  GoAway(1);
  gift->Purchase();
  Collect();
  EXPECT_EQ(Profile().Inventory.Count("coins"), 200);
  RunFor(1);
  EXPECT_EQ(engine::FindObject("Coins")->GetComponent<Text>()->GetText(), "200");
}

TEST_F(ShopTest, DoubleExperienceBoughtAgainStartsItsFiveMinutesAfresh) {
  SpawnShop();
  BuyWithVideo(*doubleUp);
  Collect();
  GoAway(120);
  BuyWithVideo(*doubleUp);
  // Counted from the video's end, a moment ago.
  EXPECT_NEAR(Profile().doubleXpTime, net::Network::Time() + 300, 1);
  EXPECT_GE(Profile().DoubleXpTimeLeft(), 299);
}

TEST_F(ShopTest, AVideoOfferPaysOnlyForAVideoWatchedToTheEnd) {
  SpawnShop();
  ASSERT_TRUE(videoCoins);
  BuyWithVideo(*doubleUp, false);
  BuyWithVideo(*videoCoins, false);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Profile().doubleXpTime, 0);

  BuyWithVideo(*videoCoins);
  Collect();
  BuyWithVideo(*videoCoins);
  Collect();
  // Two full videos give 50 in all, and the one closed early added nothing.
  EXPECT_EQ(Profile().Inventory.Count("coins"), 50);
}

TEST_F(ShopTest, TheAmountShownCatchesUpWithWhatWasGrantedWhileItWasHidden) {
  SpawnShop();
  const Ref<SceneObject> label = engine::FindObject("Coins");
  label->SetActive(false);
  // The coins are granted while the label is inactive, so it has to read the amount again when it
  // is shown, not rely on hearing of the change.
  Coins().AddToInventory(Profile().Inventory, 5);
  label->SetActive(true);
  RunFor(1);
  EXPECT_EQ(label->GetComponent<Text>()->GetText(), "5");
}

}  // namespace
}  // namespace game
