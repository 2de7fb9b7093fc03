/*
 * Fills the tiles of the car choice and the labels over garage cars. Both build a new `Car` from
 * their `carData` at each refresh, so what they show follows the save and the inventory. The
 * screen makes the tiles from the garage's list, and a tile passes the player's choice to
 * `RaceController`. Events trigger further refreshes while a tile or label is enabled.
 */
#include "tycoon_ui/cars/car_select_ui.h"

#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "racing/entry/race_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void CarSelectUI::Describe(Schema<CarSelectUI>& schema) {
  schema.Field("carData", &CarSelectUI::carData);
  schema.Required("title", &CarSelectUI::title);
  schema.Required("driverLevel", &CarSelectUI::driverLevel);
  schema.Required("driverName", &CarSelectUI::driverName);
  schema.Required("backgroundImage", &CarSelectUI::backgroundImage);
  schema.Required("icon", &CarSelectUI::icon);
  schema.Field("selectedSprite", &CarSelectUI::selectedSprite);
  schema.Field("unselectedSprite", &CarSelectUI::unselectedSprite);
  schema.Field("lockedSprite", &CarSelectUI::lockedSprite);
  schema.Required("lockedIcon", &CarSelectUI::lockedIcon);
  schema.Required("levelDisplay", &CarSelectUI::levelDisplay);
  schema.Field("normalCarIconColor", &CarSelectUI::normalCarIconColor);
  schema.Field("shadowCarIconColor", &CarSelectUI::shadowCarIconColor);
  schema.Field("lockedBgColor", &CarSelectUI::lockedBgColor);
  schema.Action("Select", &CarSelectUI::Select);
  schema.Action("ShowCarUpgradeView", &CarSelectUI::ShowCarUpgradeView);
}

void CarSelectUI::OnEnable() {
  ListenWhileEnabled(RaceController::OnCarChanged, &CarSelectUI::UpdateUI);
}

void CarSelectUI::UpdateUI() {
  // A tile can be enabled before the screen has given it a car, so an event may arrive while there
  // is nothing to show.
  if (!carData) return;
  car = Car(carData);
  const Driver driver(carData->driver);
  const Ref<CarData> racing = RaceController::instance->GetCurrentCar();
  // Compared by id, and there may be no current car, in which case no tile is marked.
  const bool selected = racing && racing->id == carData->id;
  // Being selected comes before the lock state: the locked picture appears only on a car that is
  // neither current nor unlocked.
  backgroundImage->sprite =
      selected ? selectedSprite : (car.unlocked ? unselectedSprite : lockedSprite);
  backgroundImage->color = car.unlocked ? normalCarIconColor : lockedBgColor;
  lockedIcon->SetActive(!car.unlocked);
  icon->sprite = carData->icon;
  levelDisplay->SetActive(car.unlocked);
  if (car.unlocked) {
    driverLevel->SetText(ToText(driver.level));
    // A driver may have no character, and then the name stays blank.
    driverName->SetText(carData->driver->character ? carData->driver->character->DialogueTitle()
                                                   : std::string());
    title->SetText(carData->title);
    icon->color = normalCarIconColor;
  } else {
    title->SetText("");
    driverName->SetText("");
    icon->color = shadowCarIconColor;
  }
}

void CarSelectUI::Select() {
  // Relies on the `car` from the last `UpdateUI`; before that it is a default one, which counts as
  // locked. Tapping a locked tile leaves the current car alone and only redraws the tile.
  if (car.unlocked) RaceController::instance->SetCurrentCar(carData);
  UpdateUI();
}

void CarSelectUI::ShowCarUpgradeView() {
  Select();
  UIController::instance->Popup(PopupType::MyCar);
}

void CarSelectionScreenUI::Describe(Schema<CarSelectionScreenUI>& schema) {
  schema.Required("carsContainer", &CarSelectionScreenUI::carsContainer);
  schema.Required("pfCarItem", &CarSelectionScreenUI::pfCarItem);
  schema.Action("UpdateUI", &CarSelectionScreenUI::UpdateUI);
  schema.Action("Hide", &CarSelectionScreenUI::Hide);
}

void CarSelectionScreenUI::UpdateUI() {
  // The old tiles go first, so repeated calls don't pile up copies.
  carsContainer->DestroyChildren();
  // A copy, so that sorting the tiles leaves the garage's own order alone. The partition is
  // stable: locked A, unlocked B, locked C and unlocked D come out as B, D, A, C.
  std::vector<Car> cars = GarageController::instance->playerCars;
  std::ranges::stable_partition(cars, [](const Car& one) { return one.IsUnlocked(); });
  for (const Car& one : cars) {
    const Ref<CarSelectUI> tile = Instantiate(pfCarItem, carsContainer);
    // Must be set before `UpdateUI`, which returns at once without it.
    tile->carData = one.data;
    tile->UpdateUI();
  }
}

void CarUI::Describe(Schema<CarUI>& schema) {
  schema.Required("titleText", &CarUI::titleText);
  schema.Required("levelText", &CarUI::levelText);
  schema.Field("icon", &CarUI::icon);
  schema.Required("upgradeIndicator", &CarUI::upgradeIndicator);
  schema.Readout("upgradeAvailable", &CarUI::upgradeAvailable);
}

// The upgrade mark depends on stat levels and on racing points, so a change to either has to
// refresh the label.
void CarUI::OnEnable() {
  ListenWhileEnabled(GarageController::OnCarUpgraded, &CarUI::UpdateUI);
  ListenWhileEnabled(GameController::OnLevelLoaded, &CarUI::UpdateUI);
  ListenWhileEnabled(PlayerController::OnCurrencyRPUpdated, &CarUI::UpdateUI);
}

void CarUI::Initialize(Ref<CarData> data) {
  carData = std::move(data);
  UpdateUI();
}

void CarUI::UpdateUI() {
  // Events can arrive before `Initialize` has set the car.
  if (!carData) return;
  car = Car(carData);
  // Worked out for a locked car too, so this can be true while the mark is hidden; the mark itself
  // needs an unlocked car.
  upgradeAvailable = car.IsUpgradeAvailable();
  titleText->SetText(carData->title);
  if (car.unlocked) {
    levelText->SetText(ToText(GarageController::GetCarLevel(carData)));
    // The icon is the one optional part of the label, hence the check.
    if (icon) icon->SetActive(false);
    upgradeIndicator->SetActive(upgradeAvailable);
  } else {
    levelText->SetText("");
    upgradeIndicator->SetActive(false);
  }
}

}  // namespace game
