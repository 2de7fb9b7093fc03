/*
 * Buys from the cards of the booster store as a player would and checks both sides of each
 * purchase, what was granted and which gems were taken. The fixture opens the store, finds a card
 * by its object's name and reads what the character says afterwards. Where earnings matter, a test
 * opens a department first, since a city without one earns nothing.
 */
#include "tycoon/boosts/consumable_boost.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "support/city_test.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

class ConsumableBoostTest : public test::CityTest {
 protected:
  /// The booster store's card of that name, open.
  Ref<ConsumableBoost> Card(std::string_view name) {
    // The store is opened only when it is not open yet, so a test can ask for several cards in
    // turn. The popups settle before the card is looked up.
    if (!Ui().IsPopupOpen(PopupType::BoosterStore)) Ui().Popup(PopupType::BoosterStore);
    LetPopupsSettle();
    return Ui()
        .FindPopup(PopupType::BoosterStore)
        ->Object()
        .FindDescendant(name)
        ->GetComponent<ConsumableBoost>();
  }

  static double Gems() { return ThePlayer().GetCurrency(CurrencyType::Gems); }
  static void SetGems(double amount) { ThePlayer().SetCurrency(CurrencyType::Gems, amount); }
  // Empty when no dialogue is open, so a missing message fails a comparison and does not crash the
  // test.
  static std::string Said() {
    const Ref<UIPopup> dialogue = Ui().FindPopup(PopupType::CharacterDialogue);
    return dialogue ? dialogue->question->GetText() : "";
  }
};

TEST_F(ConsumableBoostTest, ATimeSkipPaysItsHoursOfIdleEarningsForItsGems) {
  OpenDepartment(DepartmentType::Refueling);
  struct SkipCase {
    const char* card;
    ConsumableType type;
    double seconds;
  };
  // The seconds are 4, 12 and 24 hours: 4 * 3600 = 14400, and so on.
  for (const SkipCase& row : {SkipCase{"TimeSkip1", ConsumableType::TimeSkip1, 14400},
                              SkipCase{"TimeSkip2", ConsumableType::TimeSkip2, 43200},
                              SkipCase{"TimeSkip3", ConsumableType::TimeSkip3, 86400}}) {
    SCOPED_TRACE(row.card);
    const double reward = ConsumableBoost::GetTimeSkipReward(row.type);
    // Stops here when there are no earnings, as a reward of zero would let the comparison of the
    // cash pass without a payment.
    ASSERT_GT(reward, 0);
    EXPECT_DOUBLE_EQ(reward, EconomyController::instance->GetOfflineProfits(row.seconds));
    SetGems(1000);
    SetCash(0);
    Card(row.card)->Purchase();
    EXPECT_DOUBLE_EQ(Cash(), reward);
    EXPECT_LT(Gems(), 1000);
    EXPECT_THAT(Said(), testing::StartsWith("Wow! You got <sprite=2>"));
    // Closes the store and the dialogue, so that the next row cannot read this one's message.
    Ui().DismissAll();
  }
}

TEST_F(ConsumableBoostTest, ATimeSkipsSmallerLineIsStillLargeEnoughToRead) {
  OpenDepartment(DepartmentType::Refueling);
  for (const char* card : {"TimeSkip1", "TimeSkip2", "TimeSkip3"}) {
    SCOPED_TRACE(card);
    const Ref<engine::Text> title =
        Card(card)->Object().FindDescendant("Title")->GetComponent<engine::Text>();
    const engine::TextLayout& shaped = title->Shaped();
    // Without glyphs the loop below would check nothing, and the layout's own font size would pass
    // for the smallest.
    ASSERT_FALSE(shaped.Glyphs().empty());
    // A title can mix sizes, so the size is taken from each placed glyph and the smallest one
    // counts.
    float smallest = shaped.FontSize();
    for (const engine::PlacedGlyph& glyph : shaped.Glyphs()) {
      smallest = std::min(smallest, glyph.size);
    }
    EXPECT_GE(smallest, 22) << title->GetText();
  }
}

TEST_F(ConsumableBoostTest, DoubleCashDoublesEveryLaterAdditionAndIsSoldOnce) {
  OpenDepartment(DepartmentType::Refueling);
  SetGems(2000);
  const Ref<ConsumableBoost> card = Card("CashMultiplier");
  card->Purchase();
  // The price is 1500 of the 2000 gems. The card's button is gone afterwards, which is what keeps
  // it from being sold again.
  EXPECT_EQ(Gems(), 500);
  EXPECT_FALSE(card->Object().FindDescendant("Buy"));

  SetCash(0);
  // The reward is worked out without the doubling, which comes in when the cash is added. That is
  // why twice this amount is expected.
  const double reward = ConsumableBoost::GetTimeSkipReward(ConsumableType::TimeSkip1);
  Card("TimeSkip1")->Purchase();
  EXPECT_DOUBLE_EQ(Cash(), 2 * reward);
}

TEST_F(ConsumableBoostTest, TheDaysCarModGrantsItsLooksForItsPriceOnceADayAndIsKept) {
  const std::optional<DailyCustomizationPack> pack = DailyCustomizationPack::Draw();
  ASSERT_TRUE(pack);
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  // The player may own some of these already, so the test compares with this count and not with
  // zero.
  const int before = inventory.GetCustomizationData(*pack->asset)->amount;
  SetGems(1000);
  const Ref<ConsumableBoost> card = Card("CarMod");
  const Ref<SceneObject> buy = card->Object().FindDescendant("Buy");
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->FindDescendant("Label")->GetComponent<Text>()->GetText(),
            "<sprite=3> " + std::to_string(pack->price));

  card->Purchase();
  EXPECT_EQ(inventory.GetCustomizationData(*pack->asset)->amount, before + pack->amount);
  EXPECT_EQ(Gems(), 1000 - pack->price);
  EXPECT_FALSE(card->Object().FindDescendant("Buy"));
  // A confirmation that was left open pays nothing more.
  card->Purchase();
  EXPECT_EQ(inventory.GetCustomizationData(*pack->asset)->amount, before + pack->amount);
  EXPECT_EQ(Gems(), 1000 - pack->price);

  // The restart replaces the city's objects, so the inventory is fetched anew from its instance
  // and the asset from a new draw. The reference taken above must not be used from here on.
  RestartIntoCity();
  const Ref<CarCustomizationAsset> asset = DailyCustomizationPack::Draw()->asset;
  EXPECT_EQ(PlayerInventoryController::instance->GetCustomizationData(*asset)->amount,
            before + pack->amount);
  EXPECT_TRUE(ConsumableBoost::IsDailyCarModPurchased());
  EXPECT_FALSE(Card("CarMod")->Object().FindDescendant("Buy"));
}

TEST_F(ConsumableBoostTest, PointsAreAddedAndTheGemsTakenAfterwards) {
  // Exactly the price, so the purchase must also work when it leaves no gems.
  SetGems(150);
  Card("LeaguePoints")->Purchase();
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::PrestigePoints), 2000);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Said(), "Wow! You got <sprite=0>2k!");
}

TEST_F(ConsumableBoostTest, NothingIsGrantedOrChargedWithoutTheGemsOrWithoutEarnings) {
  SetGems(10);
  Card("RacingPoints")->Purchase();
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), 0);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Said(), "We're a few gems short of that one.");
  Ui().DismissAll();

  // Gems are plentiful now, so the refusal can come only from the missing earnings. The dialogue
  // of the first refusal was dismissed above, so the text read below is new.
  SetGems(1000);
  Card("TimeSkip1")->Purchase();  // no shop is open, so the city earns nothing
  EXPECT_EQ(Gems(), 1000);
  EXPECT_EQ(Cash(), 0);
  EXPECT_THAT(Said(), testing::StartsWith("Skipping time won't earn a cent"));
}

}  // namespace
}  // namespace game
