/*
 * Checks what a chest announces and what it grants, how the inventory keeps cars and looks, and
 * how the reward popups play their entries. A chest turns its contents into a list of showcase
 * entries without granting them; Grant is a separate call that changes the player and the
 * inventory. The showcase takes such a list and moves through it by taps, with time needed between
 * taps for an entry to turn over. The tests therefore run the clock between steps wherever the
 * timing matters.
 */
#include "engine/content/load.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player.h"
#include "framework/player/player_controller.h"
#include "support/in_city_test.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/inventory/chest_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/rewards/reward_showcase.h"
#include "tycoon_ui/rewards/rewards_ui.h"

namespace game {
namespace {

using ChestsTest = test::InCityTest;

Ref<CarCustomizationAsset> Galactic() {
  return engine::LoadAsset<CarCustomizationAsset>("customizations/cars/stinger/Epic-galactic");
}

PlayerInventoryController& Inventory() { return *PlayerInventoryController::instance; }

TEST_F(ChestsTest, AChestShowsANewCarAndItsDriverThenEachCustomisationThenEachCurrency) {
  ChestData chest;
  chest.carData = engine::LoadAsset<CarData>("cars/bull");
  // The same look is listed twice on purpose. It is announced as two entries, 3 and then 2, but
  // ends up in one record with an amount of 5.
  chest.customizations = {{Galactic(), 3}, {Galactic(), 2}};
  chest.currencies = {{CurrencyType::Gems, 500}};
  const std::vector<ShowcaseRewardData> shown = chest.GenerateShowcaseRewardData();
  // The car, its driver, two looks and one currency make five entries, in that order.
  ASSERT_EQ(shown.size(), 5);
  EXPECT_EQ(shown[0].type, "CAR");
  EXPECT_EQ(shown[0].name, chest.carData->title);
  EXPECT_EQ(shown[1].type, "DRIVER");
  EXPECT_EQ(shown[2].type, "Full");
  EXPECT_EQ(shown[2].amount, 3);
  // A currency entry has neither name nor type; the showcase has to manage with the amount alone.
  EXPECT_EQ(shown[4].name, "");
  EXPECT_EQ(shown[4].type, "");
  EXPECT_EQ(shown[4].amount, 500);

  const double gems = ThePlayer().GetCurrency(CurrencyType::Gems);
  chest.Grant();
  EXPECT_EQ(std::ranges::count(ThePlayer().GetPlayer().unlockedCars, "bull"), 1);
  EXPECT_EQ(Inventory().GetCustomizationData(*Galactic())->amount, 5);
  EXPECT_EQ(Inventory().GetCustomizationData(*Galactic())->level, 1);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), gems + 500);

  // Once the car is owned, the chest announces only what it still adds.
  const std::vector<ShowcaseRewardData> again = chest.GenerateShowcaseRewardData();
  // The car and driver entries are gone, which leaves the two looks and the gems: 5 - 2 = 3.
  ASSERT_EQ(again.size(), 3);
  EXPECT_EQ(again[0].type, "Full");
  chest.Grant();
  EXPECT_EQ(std::ranges::count(ThePlayer().GetPlayer().unlockedCars, "bull"), 1);
  // Four additions of the look went into one record. Had they made a record apiece, the stinger
  // would count 5 here and not 2.
  EXPECT_EQ(Inventory().GetAllCustomizationsOfCar("stinger").size(), 2);
}

TEST_F(ChestsTest, ACarWhoseLookWasAskedBeforeItIsUnlockedKeepsOneDefaultRecord) {
  // Asking for the look comes first because it may already leave a default record; unlocking the
  // car twice afterwards must not add another.
  Inventory().GetActiveCustomisationId("bull");
  Inventory().AddCarToInventory("bull");
  Inventory().AddCarToInventory("bull");
  EXPECT_EQ(Inventory().GetAllCustomizationsOfCar("bull").size(), 1);
  EXPECT_EQ(std::ranges::count(ThePlayer().GetPlayer().unlockedCars, "bull"), 1);
}

TEST_F(ChestsTest, ASavedLookThatTheGameDoesNotShipWearsTheDefaultPaint) {
  // Read before a look is set, so this is the default paint that the ids below are compared with.
  const Ref<Material> standard = Inventory().GetActiveMaterial("stinger");
  // One id that the game ships, one in the form of a relative path and one plain unknown name. The
  // last two must end alike, in the default paint.
  for (const char* id : {"Epic-galactic", "../../locked_car", "nothing-such"}) {
    Inventory().SetActiveMaterial("stinger", id);
    const Ref<Material> worn = Inventory().GetActiveMaterial("stinger");
    if (std::string_view(id) == "Epic-galactic") {
      EXPECT_NE(worn, standard);
    } else {
      EXPECT_EQ(worn, standard) << id;
    }
  }
}

// Opens a showcase with the entries a test gives it and reads its texts by object name. Open has
// to run before TextOf, since it fills the popup that TextOf searches.
class ShowcaseTest : public test::InCityTest {
 protected:
  Ref<RewardShowcase> Open(std::vector<ShowcaseRewardData> rewards) {
    popup = Ui().RewardShowcase(std::move(rewards));
    LetPopupsSettle();
    return popup->GetComponent<RewardShowcase>();
  }
  std::string TextOf(std::string_view name) const {
    return popup->Object().FindDescendant(name)->GetComponent<engine::Text>()->PlainText();
  }

  // Kept beside the component that Open returns, because the closing tests ask the popup itself
  // whether it is hiding.
  Ref<UIPopup> popup;
};

TEST_F(ShowcaseTest, OneTapTurnsOverOneEntryAndTheTapAfterTheLastCloses) {
  const Ref<RewardShowcase> showcase =
      Open({{"Stinger", "CAR", 0, {}}, {"Galactic", "Full", 3, {}}, {"", "", 1500, {}}});
  // The second tap comes before any time has passed and must not count, so the index is 0 and not
  // 1 once the entry has turned over.
  showcase->Tapped();
  showcase->Tapped();
  RunFor(0.6);
  EXPECT_EQ(showcase->Index(), 0);
  EXPECT_EQ(TextOf("Title"), "NEW CAR");
  EXPECT_EQ(TextOf("Name"), "STINGER");
  // An amount of 0 is left blank and not written as "x0".
  EXPECT_EQ(TextOf("Amount"), "");

  showcase->Tapped();
  RunFor(0.6);
  EXPECT_EQ(TextOf("Title"), "");
  EXPECT_EQ(TextOf("Amount"), "x3");

  showcase->Tapped();
  RunFor(0.6);
  // With no name to show, the currency's amount takes the name's place in short form: 1500 becomes
  // "1.5k". The amount line then stays empty.
  EXPECT_EQ(TextOf("Name"), "1.5k");
  EXPECT_EQ(TextOf("Amount"), "");

  // The first of these taps closes the showcase after its last entry; the second arrives while it
  // is already hiding and must do no harm.
  showcase->Tapped();
  showcase->Tapped();
  EXPECT_TRUE(popup->IsHiding());
  LetPopupsSettle();
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::RewardShowcase));
}

TEST_F(ShowcaseTest, InADebugBuildTheSettingsShowTheTestTracksChestWithoutPayingIt) {
  // Written before the restart, so that the game starts with the debug flag in place.
  WriteFile("settings.json", R"({"debug": true})");
  RestartGame();
  EnterCity();
  ClearTheScreen();
  const double gems = ThePlayer().GetCurrency(CurrencyType::Gems);
  // The chest has two entries, so the taps on TapArea bring the look, then the 10, and the third
  // one closes the showcase. The waits of one second let an entry turn over before the next tap.
  Play(R"(tap LeftButtons/Settings
until Settings/Content/Frame/Debug
wait 0.5
tap Settings/Content/Frame/Debug
until "Show a chest"
wait 0.5
tap "Show a chest"
until "Tap to continue" 5
wait 0.5
tap TapArea
wait 1
expect "Galactic"
absent "NEW CAR"
tap TapArea
wait 1
expect "10"
tap TapArea
wait 1
absent "Tap to continue")");
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), gems);
}

TEST_F(ShowcaseTest, AnEmptyShowcaseClosesOnTheFirstTap) {
  Open({})->Tapped();
  EXPECT_TRUE(popup->IsHiding());
}

TEST_F(ShowcaseTest, RewardRowsPopInOneAfterAnotherDownAColumn) {
  const Ref<UIPopup> rewards = Ui().RewardPopup(
      {{.title = "A"}, {.title = "B"}, {.title = "C", .icon = Sprite::Named("gem")}}, "Won", "");
  const auto Rows = [&] { return rewards->Object().GetComponentsInChildren<RewardItemUI>(); };
  // The first row is due between 0.45 s and 0.55 s after opening; by 1.55 s all three have come.
  RunFor(0.45);
  EXPECT_TRUE(Rows().empty());
  RunFor(0.1);
  EXPECT_EQ(Rows().size(), 1);
  RunFor(1);
  ASSERT_EQ(Rows().size(), 3);
  for (int i = 0; i < 3; ++i) {
    // Rows lie 140 units apart downwards: 0, -140 and -280.
    EXPECT_FLOAT_EQ(Rows()[i]->Object().LocalPosition().y, -140.0f * static_cast<float>(i));
  }
}

}  // namespace
}  // namespace game
