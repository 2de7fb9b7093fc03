/*
 * Opens the car choice and the driver screen as popups in a running city and checks the text on
 * their scene objects together with the state behind them. A test first puts its cars or its
 * driver into GarageController, then opens the popup, lets it settle and only after that reads or
 * calls the screen's components. The garage, the loaded assets, the debug setting and the save
 * store outlive a popup, so the raised skill level and the debug flag are set again before their
 * tests end.
 */
#include "engine/content/load.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/game_state_controller.h"
#include "platform/storage/settings.h"
#include "racing/entry/race_controller.h"
#include "support/in_city_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/car_select_ui.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/cars/driver_view_ui.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

class CarScreensTest : public test::InCityTest {
 protected:
  static Ref<CarData> Stinger() { return engine::LoadAsset<CarData>("cars/stinger"); }
  static std::string TextOf(SceneObject& root, std::string_view path) {
    return root.Find(path)->GetComponent<engine::Text>()->PlainText();
  }
};

TEST_F(CarScreensTest, TheCarChoiceListsUnlockedCarsFirstAndALockedOneCannotBeChosen) {
  const Ref<CarData> bull = engine::CreateAsset<CarData>("bull");
  bull->id = "bull";
  bull->title = "Bull";
  bull->driver = Stinger()->driver;
  bull->unlockType = CarUnlockType::Purchase;
  // The locked bull is stored first, so finding the stinger in tile 0 shows that the screen puts
  // unlocked cars ahead and does not just follow the garage's order.
  GarageController::instance->playerCars = {Car(bull), Car(Stinger())};

  const Ref<UIPopup> races = Ui().Popup(PopupType::RaceSelect);
  LetPopupsSettle();
  const Ref<CarSelectionScreenUI> list =
      races->Object().GetComponentInChildren<CarSelectionScreenUI>(Inactive::Include);
  list->UpdateUI();
  const auto tiles = list->Object().GetComponentsInChildren<CarSelectUI>(Inactive::Include);
  ASSERT_EQ(tiles.size(), 2);
  EXPECT_EQ(tiles[0]->carData, Stinger());
  EXPECT_EQ(tiles[1]->carData, bull);
  EXPECT_EQ(TextOf(tiles[0]->Object(), "Title"), "Stinger");
  EXPECT_EQ(TextOf(tiles[1]->Object(), "Title"), "");
  EXPECT_TRUE(tiles[1]->Object().Find("Lock")->IsActive());
  EXPECT_FALSE(tiles[0]->Object().Find("Lock")->IsActive());

  // Choosing the locked tile must leave the race with the stinger as its current car.
  tiles[1]->Select();
  EXPECT_EQ(RaceController::instance->GetCurrentCar(), Stinger());
}

TEST_F(CarScreensTest, TheDriverScreenShowsNoNegativeSkillPointsAndLocksSkillsAboveItsLevel) {
  auto driver = std::make_shared<Driver>(Stinger()->driver);
  driver->skillPoints = -2;
  ASSERT_FALSE(driver->skills.empty());
  // Four levels above the driver's own, so the first skill is sure to be locked. For a driver at
  // level 1 its row reads "Unlocks at 5".
  driver->skills[0].data->minimumLevel = driver->level + 4;
  GarageController::instance->SetCurrentDriver(driver);
  const Ref<UIPopup> popup = Ui().Popup(PopupType::DriverView);
  LetPopupsSettle();
  const Ref<DriverViewUI> view = popup->GetComponent<DriverViewUI>();
  view->UpdateUI();
  RunFrames(1);
  SceneObject& root = popup->Object();
  EXPECT_TRUE(
      TextOf(*root.FindDescendant("Head"), "Line/Texts/Detail").starts_with("Skill points: 0"));
  const auto rows = root.GetComponentsInChildren<DriverSkillItem>();
  ASSERT_EQ(rows.size(), driver->skills.size());
  EXPECT_EQ(TextOf(rows[0]->Object(), "Line/Texts/Closed/Level"),
            fmt::format("Unlocks at {}", driver->level + 4));
  EXPECT_FALSE(rows[0]->Object().Find("Line/Texts/Open")->IsActiveInHierarchy());
  // The raised level was written through the skill's data pointer, which the local driver does not
  // hold alone, so it is lowered again here.
  driver->skills[0].data->minimumLevel = 1;
}

TEST_F(CarScreensTest, TheDebugExperienceButtonAddsToWhatTheDriverHasEarnedSinceTheScreenOpened) {
  platform::Settings::Get().SetDebug(true);
  const std::string key = "DriverXP-" + Stinger()->driver->id;
  SaveStore().SetDataInt(key, 0, GameState::GlobalData);
  GarageController::instance->SetCurrentDriver(std::make_shared<Driver>(Stinger()->driver));
  const Ref<UIPopup> popup = Ui().Popup(PopupType::DriverView);
  LetPopupsSettle();
  // Laps on the city track while the screen is open.
  Driver(Stinger()->driver).AddXP(30);
  // The button adds 500 to the stored experience: 30 from the laps gives 530. Adding to the 0 that
  // the screen opened with would give 500 and lose the laps.
  popup->GetComponent<DriverViewUI>()->UpgradeDriver();
  EXPECT_EQ(SaveStore().GetDataInt(key, GameState::GlobalData), 530);
  EXPECT_EQ(GarageController::instance->GetCurrentDriver()->xp, 530);
  platform::Settings::Get().SetDebug(false);
}

}  // namespace
}  // namespace game
