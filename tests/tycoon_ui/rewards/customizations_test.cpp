/*
 * Exercises the panel on which a car's looks are previewed, worn and levelled up, along with the
 * prop switcher and the daily pack. The panel lists looks for the car given to Initialize,
 * ApplyPreview picks one of them, and UpgradeButtonClicked pays for the next level of the picked
 * one. Ownership, duplicates and levels live in the inventory, which the tests change behind the
 * panel's back, so they call Initialize or UpdateInfo before they read the new state. Looks are
 * loaded assets shared with the game, and a flag changed on one has to be put back.
 */
#include "engine/content/load.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player.h"
#include "framework/player/player_controller.h"
#include "framework/util/text_tags.h"
#include "support/in_city_test.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/customizations/car_customization_manager.h"
#include "tycoon_ui/customizations/car_prop_enabler.h"
#include "tycoon_ui/customizations/daily_customization_pack.h"
#include "tycoon_ui/rewards/showcase_vehicle_instantiator.h"

namespace game {
namespace {

constexpr const char* kGalactic = "Epic-galactic";

class CustomizationsTest : public test::InCityTest {
 protected:
  // The base class has to set up the city first, because the panel is spawned into it. The panel
  // still shows no car after this; a test names one with Initialize.
  void SetUp() override {
    InCityTest::SetUp();
    root = Spawn(R"({ "template": "customizations/panel" })");
    panel = root->GetComponent<CarCustomizationManager>();
  }

  PlayerInventoryController& Inventory() const { return *PlayerInventoryController::instance; }
  static Ref<CarCustomizationAsset> Galactic() {
    return engine::LoadAsset<CarCustomizationAsset>("customizations/cars/stinger/Epic-galactic");
  }
  // Returns the text with its tags, not the plain text, since the checks on prices and boosts
  // compare the sprite tags too.
  std::string TextOf(std::string_view name) const {
    return root->Find(name)->GetComponent<engine::Text>()->GetText();
  }
  // Counts an object as hidden when a parent is switched off, even if it is active itself.
  bool Shown(std::string_view name) const { return root->Find(name)->IsActiveInHierarchy(); }
  void Own(int amount) { Inventory().AddCustomizationToInventory(*Galactic(), amount); }
  // Gives the inventory's own record, so a write such as a new level takes effect there. A test
  // must own the look first, because the result is dereferenced unchecked.
  CarCustomizationData& Record() const { return *Inventory().GetCustomizationData(*Galactic()); }

  Ref<SceneObject> root;
  Ref<CarCustomizationManager> panel;
};

TEST_F(CustomizationsTest, OwnedLooksComeFirstAndAHiddenOneOnlyOnceOwned) {
  // The stinger's four looks, one of each rarity, in the catalogue's order behind the worn one.
  panel->Initialize("stinger");
  ASSERT_EQ(panel->Tiles().size(), 4);
  EXPECT_EQ(panel->Tiles()[0]->asset->id, Player::kDefaultCustomization);
  EXPECT_EQ(panel->Tiles()[2]->asset->id, kGalactic);
  EXPECT_EQ(panel->Previewed()->id, Player::kDefaultCustomization);

  // The flag is set on the loaded asset that the panel also lists, and so stays set until it is
  // cleared below.
  Galactic()->hidden = true;
  // Going to the bull and back makes the panel build the stinger's list anew, whatever it does
  // when asked for the car it already shows.
  panel->Initialize("bull");
  panel->Initialize("stinger");
  EXPECT_EQ(panel->Tiles().size(), 3);
  Own(1);
  panel->Initialize("bull");
  panel->Initialize("stinger");
  EXPECT_EQ(panel->Tiles().size(), 4);
  // Once owned, the look is listed despite its flag and moves up from place 2 to place 1, right
  // behind the worn default.
  EXPECT_EQ(panel->Tiles()[1]->asset->id, kGalactic);
  Galactic()->hidden = false;

  // A worn look that the game does not ship is previewed as the default that the car then wears.
  Inventory().SetActiveMaterial("stinger", "nothing-such");
  panel->Initialize("bull");
  panel->Initialize("stinger");
  ASSERT_TRUE(panel->Previewed());
  EXPECT_EQ(panel->Previewed()->id, Player::kDefaultCustomization);
  EXPECT_EQ(TextOf("Top/Info/Name"), "Factory Yellow");
}

TEST_F(CustomizationsTest, ALockedLookIsOnlyPreviewedAndAnOwnedOneIsWornByTheGarageCar) {
  const Ref<PlayerCar> garageCar = FindComponent<PlayerCar>();
  int changes = 0;
  // The handle is kept in a local for the whole test. It is declared after the counter that the
  // callback refers to, so it is destroyed before it.
  const auto counting = CarCustomizationManager::OnCustomizationChanged.Subscribe(
      [&](const std::string&, const std::string&) { ++changes; });
  panel->Initialize("stinger");
  panel->ApplyPreview(Galactic());
  // A preview of a look that is not owned changes neither the stored choice nor the garage car,
  // and sends no change event.
  EXPECT_EQ(Inventory().GetActiveCustomisationId("stinger"), Player::kDefaultCustomization);
  EXPECT_EQ(garageCar->customizationId, Player::kDefaultCustomization);
  EXPECT_TRUE(Shown("Top/Preview/Lock"));
  EXPECT_EQ(changes, 0);

  Own(1);
  // The same call now wears the look, since it is owned: one event, a new stored id and the garage
  // car repainted.
  panel->ApplyPreview(Galactic());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Inventory().GetActiveCustomisationId("stinger"), kGalactic);
  EXPECT_EQ(garageCar->customizationId, kGalactic);
  EXPECT_FALSE(Shown("Top/Preview/Lock"));
  EXPECT_EQ(ShowcaseVehicleInstantiator::Instance()->Preview(), nullptr);
}

TEST_F(CustomizationsTest, TheLevelUpWaitsForItsDuplicatesThenPaysAndSavesOnce) {
  const Ref<CarCustomizationAsset> galactic = Galactic();
  // Entry 0 is the number of duplicates needed to go from level 1 to level 2.
  const int needed = galactic->rarity->upgradeAmountRequirement[0];
  Own(needed - 1);
  panel->Initialize("stinger");
  panel->ApplyPreview(galactic);
  // One short of the requirement: for a requirement of 10 this would read "9/10", with no upgrade
  // button yet.
  EXPECT_EQ(TextOf("LevelUp/Bar/Value"), fmt::format("{}/{}", needed - 1, needed));
  EXPECT_FALSE(Shown("LevelUp/Upgrade"));
  EXPECT_EQ(TextOf("Top/Info/Boosts"),
            fmt::format(" +5% {} +2% {}", DepartmentTypeToTextSprite(DepartmentType::Engines),
                        DepartmentTypeToTextSprite(DepartmentType::Tires)));

  Own(1);
  // The duplicate was added straight to the inventory, so the open panel is told to read it again.
  panel->UpdateInfo();
  EXPECT_TRUE(Shown("LevelUp/Upgrade"));
  // The step to level 2 costs twice the rarity's base cost.
  const double price = 2 * galactic->rarity->baseCost;
  EXPECT_EQ(TextOf("LevelUp/Upgrade/Face/Label"), ToText(price) + "<sprite=1>");

  // One point too few: the click must leave the level at 1, although the duplicates suffice.
  ThePlayer().SetCurrency(CurrencyType::RacingPoints, price - 1);
  panel->UpgradeButtonClicked();
  EXPECT_EQ(Record().level, 1);

  // Ten prices in hand mean that the second click is not stopped by the points. It is the
  // duplicates that no longer suffice, so nine prices remain.
  ThePlayer().SetCurrency(CurrencyType::RacingPoints, price * 10);
  panel->UpgradeButtonClicked();
  panel->UpgradeButtonClicked();
  EXPECT_EQ(Record().level, 2);
  // Duplicates are counted towards a level but not used up by it.
  EXPECT_EQ(Record().amount, needed);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), price * 9);
  // Looks into the saved record and not the live player, to show that the new level was really
  // written.
  const GameState saved = SavedRecord();
  const auto kept = std::ranges::find_if(saved.player.carCustomizations,
                                         [](const auto& one) { return one.id == kGalactic; });
  ASSERT_NE(kept, saved.player.carCustomizations.end());
  EXPECT_EQ(kept->level, 2);
}

TEST_F(CustomizationsTest, AtTheTopLevelNothingIsForSaleAndNothingIsReadPastTheTable) {
  // Ample duplicates here and ample points below leave the top level as the one reason for a
  // refusal.
  Own(1000);
  Record().level = Galactic()->rarity->maxLevel;
  panel->Initialize("stinger");
  panel->ApplyPreview(Galactic());
  EXPECT_FALSE(Shown("LevelUp/Upgrade"));
  ThePlayer().SetCurrency(CurrencyType::RacingPoints, 1e9);
  panel->UpgradeButtonClicked();
  EXPECT_EQ(Record().level, Galactic()->rarity->maxLevel);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), 1e9);
}

TEST_F(CustomizationsTest, APropSwitcherKeepsTheShownPropAndDropsItForAnIdWithoutOne) {
  // The prop hangs on the object itself. The tile template merely serves as something to spawn, as
  // the test looks at its lifetime and not its shape.
  const Ref<CarPropEnabler> props = Spawn<CarPropEnabler>(R"({
    "name": "Car", "components": [{ "type": "CarPropEnabler", "propParent": ".",
      "propPrefabs": [{ "id": "Epic-galactic", "propPrefab": "customizations/tile" }] }] })");
  props->EnableProps(kGalactic);
  const Ref<SceneObject> shown = props->CurrentProp();
  ASSERT_TRUE(shown);
  // Asking again for the shown id must keep the same object and not spawn a second one.
  props->EnableProps(kGalactic);
  EXPECT_EQ(props->CurrentProp(), shown);
  props->EnableProps("Common-default");
  // After a frame the test's own reference is empty too, so the old prop has been destroyed and
  // not just let go by the switcher.
  RunFrames(1);
  EXPECT_FALSE(props->CurrentProp());
  EXPECT_FALSE(shown);
}

TEST_F(CustomizationsTest, TheDailyPackIsTheSameAllDayAndPricedByRarity) {
  Own(3);
  const std::optional<DailyCustomizationPack> first = DailyCustomizationPack::Draw();
  ASSERT_TRUE(first);
  for (int again = 0; again < 3; ++again) {
    // Draws are compared field by field, the look by reference, so a repeated draw has to give the
    // very same asset.
    const std::optional<DailyCustomizationPack> later = DailyCustomizationPack::Draw();
    EXPECT_EQ(later->carId, first->carId);
    EXPECT_EQ(later->amount, first->amount);
    EXPECT_EQ(later->asset, first->asset);
    EXPECT_EQ(later->price, first->price);
  }
  EXPECT_GE(first->amount, 1);
  EXPECT_LE(first->amount, 4);
  const int rarity = static_cast<int>(first->asset->rarity->customizationRarity);
  // An amount of 3 at rarity value 2, for example, costs 3 * 3 * 50 = 450.
  EXPECT_EQ(first->price, first->amount * (rarity + 1) * 50);

  // Read before the purchase, so the drawn look needs a record already at this point; the purchase
  // then adds to that record.
  const int before = Inventory().GetCustomizationData(*first->asset)->amount;
  first->Buy();
  EXPECT_EQ(Inventory().GetCustomizationData(*first->asset)->amount, before + first->amount);
}

}  // namespace
}  // namespace game
