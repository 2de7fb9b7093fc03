/*
 * Checks the rules behind cars, paints and drivers without opening a screen. Each test writes
 * progress to the save or the player's inventory, then builds a Car or Driver or asks the
 * inventory controller, and compares the answer. The save has to be written first, because a
 * Driver takes its level from the experience stored when it is built.
 */
#include "engine/content/load.h"
#include "framework/player/player.h"
#include "support/in_city_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {
namespace {

class CarsTest : public test::InCityTest {
 protected:
  static Ref<DriverData> Dash() { return GarageController::instance->playerCarsData[0]->driver; }

  static Ref<CarData> NewCar(std::string id, CarUnlockType unlockType, int league) {
    const auto car = engine::CreateAsset<CarData>();
    car->id = std::move(id);
    car->unlockType = unlockType;
    car->unlockLeagueLevel = league;
    return car;
  }
};

TEST_F(CarsTest, EachIsUnlockedByItsOwnRule) {
  using enum CarUnlockType;
  SaveStore().SetDataInt(DataType::LeagueLevel, 1, kGlobal);
  // The controller is initialized again after the save changes, so that the league rule works with
  // level 1.
  LeagueController::Instance->Initialize();
  SaveStore().SetData("CarUnlocked-bought", "True", kGlobal);
  const struct {
    const char* id;
    CarUnlockType type;
    int league;
    bool unlocked;
  } cars[] = {{"won", League, 1, true},       {"next", League, 2, false},
              {"pumpkart", League, 1, false}, {"bought", Purchase, 9, true},
              {"dear", Purchase, 0, false},   {"prize", Event, 0, false}};
  for (const auto& [id, type, league, unlocked] : cars) {
    EXPECT_EQ(Car(NewCar(id, type, league)).IsUnlocked(), unlocked) << id;
    EXPECT_EQ(PlayerInventoryController::instance->CarUnlocked(id), unlocked) << id;
  }
}

TEST_F(CarsTest, ACarThatWasLookedAtBeforeItWasWonHasOneDefaultPaint) {
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  // Asking for the paint of a car not yet owned already answers with the default. Winning the car,
  // even twice, must not store that default again: both lists hold two entries, one of them for
  // the car owned from the start.
  EXPECT_EQ(inventory.GetActiveCustomisationId("bull"), "Common-default");
  inventory.AddCarToInventory("bull");
  inventory.AddCarToInventory("bull");
  EXPECT_EQ(inventory.GetUnlockedCars().size(), 2);
  EXPECT_EQ(ThePlayer().GetPlayer().carCustomizations.size(), 2);
}

TEST_F(CarsTest, APaintIsFoundOnlyOnItsOwnCar) {
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  inventory.AddCarToInventory("bull");
  ThePlayer().GetPlayer().carCustomizations.push_back({"Rare-flames", "bull"});
  EXPECT_TRUE(inventory.GetCustomizationData("Rare-flames", "bull"));
  // The same paint id may exist for several cars, so a lookup has to match the car as well.
  EXPECT_FALSE(inventory.GetCustomizationData("Rare-flames", "stinger"));
  std::vector<std::string> bulls;
  for (const CarCustomizationData& paint : inventory.GetAllCustomizationsOfCar("bull")) {
    bulls.push_back(paint.id);
  }
  EXPECT_THAT(bulls, testing::ElementsAre("Common-default", "Rare-flames"));
}

TEST_F(CarsTest, ADriversLevelFollowsFromTheirExperience) {
  const struct {
    int xp;
    int level;
    float progress;
    // Progress is the share of the current level's span: 100 XP lies between 70 and 170, so (100 -
    // 70) / 100 = 0.3. At level 20 there is no next level, and both figures are 0.
    int nextLevelXP;
  } cases[] = {{0, 1, 0, 20},       {19, 1, 0.95f, 20},          {20, 2, 0, 70},
               {100, 3, 0.3f, 170}, {26469, 19, 0.9998f, 26470}, {30000, 20, 0, 0}};
  for (const auto& [xp, level, progress, nextLevelXP] : cases) {
    SaveStore().SetDataInt("DriverXP-dash", xp, kGlobal);
    const Driver driver(Dash());
    EXPECT_EQ(driver.level, level) << xp;
    EXPECT_FLOAT_EQ(driver.xpProgress, progress) << xp;
    EXPECT_EQ(driver.GetNextLevelXP(), nextLevelXP) << xp;
  }
}

TEST_F(CarsTest, NoViewOfADriverErasesWhatAnotherEarned) {
  const auto onScreen = std::make_shared<Driver>(Dash());
  GarageController::instance->SetCurrentDriver(onScreen);
  Driver onTrack(Dash());
  // All three views were built or start from the same saved driver. This one saves 50, and
  // onTrack, built when the total was 0, must add its 10 to that and not overwrite it. The sum of
  // 60 lies between 20 and 70, hence level 2.
  Driver(Dash()).AddXP(50);
  onTrack.AddXP(10);
  EXPECT_EQ(onTrack.level, 2);
  EXPECT_FALSE(onScreen->HasSkills());

  DriverSkill& skill = onScreen->skills[0];
  skill.Upgrade();
  skill.Upgrade();
  EXPECT_EQ(skill.level, 1) << "there was one skill point";
  EXPECT_EQ(onScreen->skillPoints, 0);
  // A fresh view shows that saving the skill kept the 60 XP, though the upgrade went through the
  // oldest view.
  const Driver reloaded(Dash());
  EXPECT_EQ(reloaded.xp, 60);
  EXPECT_TRUE(reloaded.HasSkills());
}

}  // namespace
}  // namespace game
