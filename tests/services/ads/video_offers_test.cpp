/*
 * Checks the places in the city that offer a video or a purchase: objects in the world, the
 * manager screen, promotions and pushed offers. The usual path is to touch a trigger, let the
 * question settle, raise its first button and wait for the video card. Popups are dismissed and
 * given time to settle between steps, since the tests look up the open question by its type.
 * Rewards are then read from the garage's boosters.
 */
#include "engine/content/load.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/ad_available_waiter.h"
#include "services/ads/ads_controller.h"
#include "services/ads/promoted_ad_controller.h"
#include "services/ads/test_video_card.h"
#include "services/offers/offers_controller.h"
#include "services/shop/iap_controller.h"
#include "support/city_test.h"
#include "tycoon/boosts/boost_cooldown_display.h"
#include "tycoon/boosts/world_ad_trigger.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

class VideoOffersTest : public test::CityTest {
 protected:
  // Gives the first trigger with this purpose, or an empty reference when the city has none.
  static Ref<WorldAdTrigger> Trigger(AdType type) {
    for (const Ref<WorldAdTrigger>& trigger : FindComponents<WorldAdTrigger>()) {
      if (trigger->adType == type) return trigger;
    }
    return {};
  }

  static Ref<UIPopup> Question() { return Ui().FindPopup(PopupType::YesNo); }
  static Ref<TestVideoCard> Card() { return FindComponent<TestVideoCard>(); }
  static bool WaitingShown(const Ref<UIPopup>& popup) {
    const Ref<SceneObject> waiting = popup->Object().FindDescendant("Waiting");
    return bool(waiting);
  }
};

TEST_F(VideoOffersTest, AWorldObjectCoolsDownAfterItsVideoWhetherWatchedOrNot) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    // The two rounds use different triggers, so the cooldown begun in the first cannot be mistaken
    // for that of the second.
    const Ref<WorldAdTrigger> trigger = Trigger(watched ? AdType::RocketFuel : AdType::FastService);
    ASSERT_TRUE(trigger && trigger->cooldownDisplay);
    trigger->Touched();
    LetPopupsSettle();
    // Accepts the question by raising the button's event directly, without a tap on the screen.
    Question()->button1->onClick.Raise();
    RunUntil([] { return bool(Card()); });
    if (watched) {
      RunFor(3.5);
    } else {
      Card()->Close();
      RunFor(0.2);
    }
    EXPECT_TRUE(trigger->cooldownDisplay->onCooldown());
    const BoosterType booster = watched ? BoosterType::RocketFuel : BoosterType::FastService;
    // The cooldown starts either way, but the booster runs only after a video watched to its end.
    EXPECT_EQ(GarageController::instance->GetBooster(booster).active, watched);
    Ui().DismissAll();
    LetPopupsSettle();
  }
}

TEST_F(VideoOffersTest, TheManagerScreensVideoLendsTheSuperManagerForThreeMinutes) {
  Ui().DismissAll();
  LetPopupsSettle();
  Ui().Popup(PopupType::ManagerUpgrade);
  LetPopupsSettle();
  Tap("Super/Offers/Video");
  LetPopupsSettle();
  Expect(test::Label("SUPER MANAGER!"));
  Question()->button1->onClick.Raise();
  RunUntil([] { return bool(Card()); });
  RunFor(3.5);
  const Booster& booster = GarageController::instance->GetBooster(BoosterType::FastManager);
  EXPECT_TRUE(booster.active);
  // The boost starts at 180 seconds and has been running down for a moment, so a little less is
  // accepted.
  EXPECT_GT(booster.duration, 170);
}

TEST_F(VideoOffersTest, EachCityHasItsFourWorldBoosts) {
  for (const std::string_view city : {"QTV_Tycoon1v2", "QTV_Tycoon2v2"}) {
    SCOPED_TRACE(city);
    // The city already loaded is tested as it stands. A league level-up leads to the other one,
    // and its loading must finish before its triggers can be found.
    if (Flow().currentLevel != city) {
      LeagueController::Instance->LeagueLevelUp();
      FinishLoading();
    }
    ASSERT_EQ(Flow().currentLevel, city);
    for (const AdType type :
         {AdType::CustomersSpawn, AdType::FastService, AdType::CarSpawn, AdType::RocketFuel}) {
      SCOPED_TRACE(EnumName(type));
      const Ref<WorldAdTrigger> trigger = Trigger(type);
      ASSERT_TRUE(trigger);
      EXPECT_TRUE(trigger->cooldownDisplay);
    }
  }
}

TEST_F(VideoOffersTest, AVideoQuestionWaitsForAVideoAndLetsTheFinanceManagerPayInstead) {
  // Set before the first question so that the load following the spent video fails.
  faults.adLoad = true;
  Trigger(AdType::CustomersSpawn)->Touched();
  LetPopupsSettle();
  // The video at hand is spent, and the next one cannot be had.
  Question()->button1->onClick.Raise();
  RunUntil([] { return bool(Card()); });
  Card()->Close();
  RunFor(0.5);
  Ui().DismissAll();
  LetPopupsSettle();

  Trigger(AdType::CarSpawn)->Touched();
  LetPopupsSettle();
  const Ref<UIPopup> question = Question();
  // The question opens without a video, but cannot be accepted yet.
  EXPECT_FALSE(question->button1->IsInteractable());
  EXPECT_TRUE(WaitingShown(question));
  // After a few seconds the waiting line gives up and says so, while the question stays open.
  RunFor(3);
  EXPECT_EQ(question->Object()
                .FindDescendant("Waiting")
                ->GetComponentInChildren<engine::Text>()
                ->GetText(),
            "No video just now. Try again later.");

  // The manager becomes active while the question is open. The question must notice by itself
  // within 0.6 seconds, unlock its button and replace the waiting line.
  SaveStore().SetData(DataType::FinanceManagerActive, "true", GameState::GlobalData);
  RunFor(0.6);
  EXPECT_TRUE(question->button1->IsInteractable());
  EXPECT_FALSE(WaitingShown(question));
  EXPECT_TRUE(question->Object().FindDescendant("FinanceManager"));
}

TEST_F(VideoOffersTest, TheOfferPushedOnceARunSkipsWhatWasBought) {
  OffersController& offers = *OffersController::instance;
  IAPController::instance->ProcessPurchase(
      {.productId = IAPController::ProductId(IAPProduct::iapFinanceManager)});
  Ui().DismissAll();
  LetPopupsSettle();
  const Ref<OfferData> finance = engine::LoadAsset<OfferData>("offers/finance_manager");
  offers.ShowOfferForPlacement(OfferPlacement::ClosePopup1, finance);
  // The one push of the session is used up even though the bought offer opened no popup.
  EXPECT_TRUE(offers.popupShownThisSession);
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::PopupOffer));

  // Shown directly, an offer still opens after the session's push has been spent. Only its own
  // button may be present, not that of the bought one.
  offers.Show(engine::LoadAsset<OfferData>("offers/race_manager"));
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::PopupOffer));
  EXPECT_FALSE(FindObject("FinanceManagerOffer/Button"));
  EXPECT_TRUE(FindObject("RaceManagerOffer/Button"));
}

TEST_F(VideoOffersTest, APromotionLeavesOnceItsVideoHasPaidFromAnywhere) {
  PromotedAdController& promoted = *PromotedAdController::Instance;
  const AdType type = AdType::CustomersSpawn;
  promoted.ForcePromotedAd(type, 30);
  RunFor(2);
  ASSERT_TRUE(promoted.IsShowingPromotion());
  // The reward is reported straight to the controller without touching the promotion, which has to
  // leave at once, before another frame runs.
  AdsController::instance->RewardedVideoWatched(type);
  EXPECT_FALSE(promoted.IsShowingPromotion());
}

}  // namespace
}  // namespace game
