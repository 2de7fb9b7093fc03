/*
 * Checks the shipped cars as a whole: their data is complete and free of clashes, leagues unlock
 * them in turn, and each has a place to park. The tests walk the garage's car list and follow its
 * links to vehicles, drivers, skills and paints, or move the player's league and reopen the
 * selection list. League changes go through the save and a new initialization of the controller,
 * and the list is rebuilt after each one.
 */
#include <set>

#include "engine/content/load.h"
#include "engine/content/terms.h"
#include "engine/core/enum_names.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "online/items/vehicle_definition.h"
#include "racing/entry/race_controller.h"
#include "support/in_city_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/car_select_ui.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using Rarity = CarCustomizationRarity::Rarity;

/// The shipped garage, on a ladder of six leagues however many the game has yet.
class GarageCarsTest : public test::InCityTest {
 protected:
  // The file is added before the base class boots, so the game loads this ladder in place of its
  // own. Repeated silver entries only fill it up to six, which gives the league levels 0 to 5 that
  // the tests step through.
  void Boot() override {
    AddFile("templates/managers/leagues", R"({"name": "LeagueController", "components": [
      {"type": "LeagueController", "leagues": ["leagues/bronze", "leagues/silver", "leagues/silver",
                                               "leagues/silver", "leagues/silver", "leagues/silver"]}]})");
    InCityTest::Boot();
  }

  static const std::vector<Ref<CarData>>& Cars() {
    return GarageController::instance->playerCarsData;
  }

  static void ReachLeague(int level) {
    SaveStore().SetDataInt(DataType::LeagueLevel, level, kGlobal);
    LeagueController::Instance->Initialize();
  }

  /// The car-selection list's tiles, as a player opens it from the race list.
  std::vector<Ref<CarSelectUI>> CarTiles() {
    // The player's cars are rebuilt from their data and open popups dismissed, so each call shows
    // the league reached by now. The selection screen is looked up inside the race list, inactive
    // objects included, because no tap has opened it; UpdateUI then fills its tiles. Use the tiles
    // before the next call, which dismisses the popup they belong to.
    GarageController::instance->playerCars.clear();
    for (const Ref<CarData>& car : Cars()) GarageController::instance->playerCars.emplace_back(car);
    Ui().DismissAll();
    LetPopupsSettle();
    const Ref<UIPopup> races = Ui().Popup(PopupType::RaceSelect);
    LetPopupsSettle();
    const Ref<CarSelectionScreenUI> list =
        races->Object().GetComponentInChildren<CarSelectionScreenUI>(Inactive::Include);
    list->UpdateUI();
    return list->Object().GetComponentsInChildren<CarSelectUI>(Inactive::Include);
  }
};

TEST_F(GarageCarsTest, EachCarHasItsOwnStatisticDriverRaceCarAndALookOfEveryRarity) {
  ASSERT_EQ(Cars().size(), 11);
  const Ref<CarCustomizationsCatalogAsset> catalog = CarCustomizationsCatalogAsset::Get();
  std::set<StatId> stats;
  std::set<std::string> drivers;
  for (const Ref<CarData>& car : Cars()) {
    SCOPED_TRACE(car->id);
    // insert returns false in second when the value is already in the set, which is how a
    // statistic shared by two cars is caught.
    EXPECT_TRUE(stats.insert(car->statId).second) << "shares its statistic";
    EXPECT_EQ(EnumName(car->statId),
              fmt::format("{}Stats", car->title == "Dusk Raider" ? "DuskRaider" : car->title));
    EXPECT_FALSE(engine::Translate(car->descriptionLocalized.key).empty());
    ASSERT_TRUE(car->vehicle);
    EXPECT_EQ(car->vehicle->id, car->id) << "a race finds the car's paint by its vehicle's id";
    EXPECT_TRUE(car->vehicle->vehiclePrefab);

    // Asserted and not merely expected, since the lines below follow both references.
    ASSERT_TRUE(car->driver && car->driver->character);
    EXPECT_TRUE(drivers.insert(car->driver->id).second) << "shares its driver";
    EXPECT_FALSE(car->driver->character->title.empty());
    const Driver driver(car->driver);
    EXPECT_GE(driver.skills.size(), 3);
    EXPECT_LE(driver.skills.size(), 4) << "the race's skill bar has four buttons";
    ASSERT_FALSE(driver.skills.empty());
    // Only the first skill is checked, so the order in the driver's data matters: the one open at
    // level 1 has to lead.
    EXPECT_EQ(driver.skills.front().data->minimumLevel, 1) << "a new driver has a skill to learn";
    std::set<DriverSkillType> types;
    for (const DriverSkill& skill : driver.skills) {
      // Two skills of one type would share a saved level, and upgrading one would raise the other.
      EXPECT_TRUE(types.insert(skill.data->type).second) << "a skill's level is saved by its type";
      EXPECT_FALSE(engine::Translate(skill.data->titleTranslationKey.key).empty());
    }

    std::set<Rarity> rarities;
    bool hasDefault = false;
    for (const Ref<CarCustomizationAsset>& look : catalog->ForCar(car->id)) {
      // Several looks may have the same rarity; the set keeps one of each, so its size of 4 means
      // that four different rarities are covered.
      rarities.insert(look->rarity->customizationRarity);
      hasDefault |= look->id == Player::kDefaultCustomization;
      EXPECT_TRUE(look->GetMaterial()) << look->id;
      EXPECT_FALSE(look->displayName.empty() || look->description.empty()) << look->id;
    }
    EXPECT_TRUE(hasDefault);
    EXPECT_EQ(rarities.size(), 4) << car->id;
  }
}

TEST_F(GarageCarsTest, ALeaguesCarsJoinTheChoiceWhenThatLeagueIsReachedAndTheSeasonalOnesWait) {
  for (int league = 1; league < 6; ++league) {
    SCOPED_TRACE(league);
    std::vector<Ref<CarData>> arriving;
    for (const Ref<CarData>& car : Cars()) {
      if (car->unlockType == CarUnlockType::League && car->unlockLeagueLevel == league) {
        arriving.push_back(car);
      }
    }
    ASSERT_FALSE(arriving.empty()) << "every league brings a car";
    ASSERT_LE(arriving.size(), 2);

    // The league just below is tried first. The cars must still be locked there, so that their
    // opening afterwards is due to this league and not an earlier one.
    ReachLeague(league - 1);
    for (const Ref<CarSelectUI>& tile : CarTiles()) {
      if (std::ranges::find(arriving, tile->carData) != arriving.end()) {
        EXPECT_TRUE(tile->Object().Find("Lock")->IsActive()) << tile->carData->id;
      }
    }
    ReachLeague(league);
    const auto tiles = CarTiles();
    for (const Ref<CarSelectUI>& tile : tiles) {
      const bool arrived = std::ranges::find(arriving, tile->carData) != arriving.end();
      if (!arrived) continue;
      EXPECT_FALSE(tile->Object().Find("Lock")->IsActive()) << tile->carData->id;
      EXPECT_TRUE(PlayerInventoryController::instance->CarUnlocked(tile->carData->id));
      // Choosing a tile has to reach the race itself: the race controller must then hold the very
      // same car data.
      tile->Select();
      EXPECT_EQ(RaceController::instance->GetCurrentCar(), tile->carData);
    }
  }
  // League 5 has been reached by now, so these two show that no step of the ladder opens a
  // seasonal car.
  for (const char* seasonal : {"pumpkart", "gifter"}) {
    EXPECT_FALSE(PlayerInventoryController::instance->CarUnlocked(seasonal)) << seasonal;
  }
}

TEST_F(GarageCarsTest, EveryCarHasAParkingPlaceAndWearsItsPaintThereOnceWon) {
  std::set<std::string> parked;
  // The places are collected first and each car is then looked up, so a car without a place is
  // named in the failure.
  for (const Ref<PlayerCar>& place : FindComponents<PlayerCar>()) parked.insert(place->carData->id);
  for (const Ref<CarData>& car : Cars()) EXPECT_TRUE(parked.contains(car->id)) << car->id;

  PlayerInventoryController::instance->AddCarToInventory("royal");
  PlayerCar::NewCarPurchased();
  RunFrames(2);
  for (const Ref<PlayerCar>& place : FindComponents<PlayerCar>()) {
    if (place->carData->id != "royal") continue;
    // The place is set up anew after the win, and a second passes before the model's material is
    // compared with the paint that the place itself reports.
    place->ForceReInit();
    RunFor(1);
    const auto renderer = place->cityCarRace->model->GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_EQ(renderer->GetMaterial(), place->DefaultMaterial());
  }
}

}  // namespace
}  // namespace game
