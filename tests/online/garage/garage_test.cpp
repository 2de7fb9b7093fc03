/*
 * Checks the online garage: choosing, unlocking and upgrading vehicles, painting them, and the
 * profile's avatar and name. The tests give items to the profile's inventory, spawn the screens
 * and then call what a tap would call, such as Select, PurchaseButtonClicked or Choose. Results
 * are read both from the labels and from the profile, since a locked item may be looked at but not
 * stored as the choice. Some tests restart the game to see what was saved.
 */
#include "engine/ui/graphics/text.h"
#include "online/battle_pass/battle_pass.h"
#include "online/garage/customization_view.h"
#include "online/garage/paint_list.h"
#include "online/garage/vehicle_grid.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "support/profile_test.h"

namespace game {
namespace {

/// A second vehicle, the Rocket, whose bonus rises and then falls, and which the battle pass gives
/// at level 3.
class OnlineGarageTest : public test::ProfileTest {
 protected:
  void Boot() override {
    // The values outside "each" are shared by the three vehicles. The bonus is a factor for each
    // level, and it falls from 1.2 to 1.15 at level 4. A cost stands under the level that it buys,
    // so there is none for level 1.
    AddFile("assets/online/items/vehicles", R"({"type": "VehicleDefinition",
      "itemPrefab": "online/vehicles/stinger", "upgradeDescription": "Speed",
      "upgradeAmountForLevel": [[1, 1], [2, 1.1], [3, 1.2], [4, 1.15], [5, 1.3]],
      "upgradeCostForLevel": [[2, 1234], [3, 1560], [4, 2400], [5, 3100]],
      "each": {
        "stinger": {"id": "stinger", "vehicleName": "Stinger", "vehiclePrefab": "racing/cars/stinger",
                    "customizations": ["online/items/paints/StingerRed"]},
        "rocket": {"id": "rocket", "vehicleName": "Rocket", "vehiclePrefab": "racing/cars/stinger"},
        "racer": {"id": "racer", "vehicleName": "Racer", "vehiclePrefab": "racing/cars/racer"}}})");
    ProfileTest::Boot();
    // The rocket is in the third entry, so it comes with level 3, which takes 900 experience.
    AddFile("assets/online/items/pass", R"({"type": "BattlePass", "each": {"Experience": {
      "id": "racingpass01", "levels": [
        {"rewards": [{"asset": "online/items/currencies/Coins", "amount": 100}]},
        {"rewards": [{"asset": "online/items/currencies/Coins", "amount": 50}]},
        {"rewards": [{"asset": "online/items/vehicles/rocket"}]}]}}})");
  }

  void SpawnGarage() {
    const Ref<SceneObject> root = Spawn(R"({"name": "Root", "children": [
      {"name": "Showcase", "template": "online/garage/showcase"},
      {"name": "Canvas", "canvas": 0, "children": [
        {"template": "online/garage/garage", "with": {"carousel": "#Showcase:ComplexCarousel"},
         "components": [{"type": "GarageTab", "vehicleGrid": ".:VehicleGrid"}]},
        {"template": "online/garage/paint_list"}]}]})");
    // Keeps the screens when the game moves on to another scene.
    root->MakePersistent();
    grid = root->GetComponentInChildren<VehicleGrid>();
    RunFrames(2);
  }

  // Gives an empty reference when no cell has that id.
  Ref<VehicleGridItem> Cell(std::string_view id) const {
    for (const Ref<VehicleGridItem>& cell : grid->vehicleGridItems) {
      if (cell->vehicleDefinition->id == id) return cell;
    }
    return {};
  }

  static std::string TextOf(std::string_view path) {
    return engine::FindObject(path)->GetComponent<Text>()->GetText();
  }
  static int CoinsHeld() { return Profile().Inventory.Count("coins"); }
  // Fetched anew from the inventory at each call. The profile must own the rocket before a test
  // reads its level.
  static Ref<VehicleStatus> Rocket() {
    return Profile().Inventory.GetItem<VehicleStatus>("rocket");
  }

  Ref<VehicleGrid> grid;
};

TEST_F(OnlineGarageTest, AnUpgradeShowsTheChangeOfBonusAndCostsCoinsRoundedToOneDigit) {
  // Granted before the screens are spawned, so the cell is unlocked from the start.
  GameInfo::Instance().GetVehicleById("rocket")->AddToInventory(Profile().Inventory, 1);
  SpawnGarage();
  Cell("rocket")->Select();
  EXPECT_EQ(Profile().SelectedVehicleId, "rocket") << "looking at an owned vehicle picks it";
  EXPECT_EQ(TextOf("Garage/Title"), "Rocket    <size=60%>Level 1</size>");
  EXPECT_EQ(TextOf("Garage/Ability"), "Speed");
  EXPECT_EQ(TextOf("Upgrade/Label"), "Upgrade +10%");
  // The cost of 1234 is rounded to its first digit. The same rounded price is what a purchase
  // takes.
  EXPECT_EQ(TextOf("Upgrade/Cost/Price"), "1000\uE000");

  grid->PurchaseButtonClicked();
  EXPECT_EQ(Rocket()->Level, 1) << "too few coins";

  Coins().AddToInventory(Profile().Inventory, 5'000);
  // The two upgrades cost 1234 and 1560, rounded to 1,000 and 2,000, which leaves 2,000 of the
  // 5,000 coins.
  grid->PurchaseButtonClicked();
  grid->PurchaseButtonClicked();
  EXPECT_EQ(Rocket()->Level, 3);
  EXPECT_EQ(CoinsHeld(), 5'000 - 1'000 - 2'000);
  EXPECT_EQ(TextOf("Garage/Ability"), "Speed +20%");
  // The change is the difference of the factors in points: 1.15 - 1.2 is -5%. As a ratio it would
  // be about -4%.
  EXPECT_EQ(TextOf("Upgrade/Label"), "Upgrade -5%");

  // Goes past the purchase of level 4. The next purchase starts from the stored level, whatever
  // the labels still show, and costs 3100 rounded to 3,000.
  Rocket()->Level = 4;
  Coins().AddToInventory(Profile().Inventory, 3'000);
  grid->PurchaseButtonClicked();
  RunFor(0.5);
  EXPECT_EQ(Rocket()->Level, 5);
  // Level 5 is the last in the tables, so the title names no number.
  EXPECT_EQ(TextOf("Garage/Title"), "Rocket    <size=60%>Max Level</size>");
  EXPECT_FALSE(engine::FindObject("Upgrade")) << "no upgrade at the top level";
}

TEST_F(OnlineGarageTest, ALockedVehicleTellsWhatUnlocksItUntilItIsGrantedAndTheTabGoesBack) {
  // The rocket needs 900 experience for level 3, so 650 are still missing in the label below.
  BattlePass::Current()->AddToInventory(Profile().Inventory, 250);
  SpawnGarage();
  Cell("rocket")->Select();
  EXPECT_EQ(TextOf("Garage/Title"), "Rocket    \uE003 <size=60%>Locked</size>");
  EXPECT_EQ(TextOf("Garage/Ability"), "Get 650\uE001 more to unlock!");
  // A locked vehicle can be looked at, but the profile keeps the one chosen before.
  EXPECT_EQ(Profile().SelectedVehicleId, "stinger");

  // Leaving the tab drops the look at the locked vehicle and returns to the one the profile has
  // selected.
  engine::FindComponent<GarageTab>()->OnTabPageLeave();
  EXPECT_EQ(grid->selectedItem, Cell("stinger"));

  // Granted while the garage is open: the existing cell has to change its lock and its mark
  // without being built again.
  GameInfo::Instance().GetVehicleById("rocket")->AddToInventory(Profile().Inventory, 1);
  const Ref<SceneObject> cell(Cell("rocket")->Object());
  EXPECT_FALSE(cell->Find("Lock")->IsActive());
  EXPECT_TRUE(cell->Find("New")->IsActive());
  // The mark for a new vehicle goes once the vehicle has been looked at.
  Cell("rocket")->Select();
  EXPECT_FALSE(cell->Find("New")->IsActive());
}

TEST_F(OnlineGarageTest, OnlyAnOwnedPaintIsWornAndTheDefaultLeavesNoPaintStored) {
  SpawnGarage();
  const Ref<PaintList> paints = engine::FindComponent<PaintList>();
  paints->Open();
  RunFor(0.5);
  // The default comes first, then the single paint that the Stinger lists.
  ASSERT_EQ(paints->Object().ChildCount(), 2);
  const auto cell = [&](int i) { return paints->Object().Child(i).GetComponent<PaintListItem>(); };
  paints->Choose(cell(1));
  EXPECT_EQ(Profile().SelectedVehicle()->SelectedCustomizationId, "") << "a locked paint";

  // Puts the paint into the inventory directly, without a purchase. The token is handed over as a
  // unique_ptr, so the inventory owns it from here on.
  Profile().Inventory.Add([] {
    auto paint = std::make_unique<ItemToken>();
    paint->Id = "stinger_red";
    paint->Amount = 1;
    return paint;
  }());
  paints->Choose(cell(1));
  EXPECT_EQ(Profile().SelectedVehicle()->SelectedCustomizationId, "stinger_red");
  // The default can be chosen without owning anything. It is stored as no paint at all, not as an
  // id of its own.
  paints->Choose(cell(0));
  EXPECT_EQ(Profile().SelectedVehicle()->SelectedCustomizationId, "");
  // Follows the choice directly, with no call to save in between.
  RestartGame();
  EXPECT_EQ(Profile().SelectedVehicle()->SelectedCustomizationId, "") << "a paint saves at once";
}

TEST_F(OnlineGarageTest, TheProfileOffersOwnedAvatarsAndKeepsAnyNameButAnEmptyOne) {
  GameInfo::Instance().GetAvatarAsset("avatar_robot")->AddToInventory(Profile().Inventory, 1);
  const Ref<SceneObject> root = Spawn(
      R"({"name": "Canvas", "canvas": 0, "children": [{"template": "online/garage/customization_view"}]})");
  root->MakePersistent();
  const Ref<CustomizationView> view =
      root->GetComponentInChildren<CustomizationView>(engine::Inactive::Include);
  view->Open();
  RunFor(0.5);
  EXPECT_EQ(engine::FindObject("Avatars")->ChildCount(), 2) << "the fox and the robot";

  const auto& avatars = GameInfo::Instance().avatarAssets;
  // ChooseAvatar takes the index in the game's full list of avatars, not the place among the two
  // that are shown, so the robot is looked up there.
  const auto robot =
      std::ranges::find(avatars, "avatar_robot", [](const auto& asset) { return asset->id; });
  view->ChooseAvatar(static_cast<int>(robot - avatars.begin()));
  view->SetName("");
  // Markup and letters beyond ASCII have to come back unchanged after the restart.
  view->SetName("<b>Zoë</b>");
  RestartGame();
  EXPECT_EQ(Profile().currentAvatarId, "avatar_robot");
  EXPECT_EQ(Profile().Name, "<b>Zoë</b>");
}

}  // namespace
}  // namespace game
