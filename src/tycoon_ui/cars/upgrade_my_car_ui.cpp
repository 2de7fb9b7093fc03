/*
 * Runs the car screen: it shows the current car with its driver, moves through the garage, sells
 * cars for gems and upgrades stats. Initialize loads the car, its driver and its ownership from
 * the race controller's current car, and UpdateUI draws what was loaded, so a change of car or
 * ownership needs both in that order. UpdateUI ends with an event that makes the CarUpgradeItem
 * rows redraw themselves. A row's upgrade goes back through the screen, which redraws everything
 * and raises the event again.
 */
#include "tycoon_ui/cars/upgrade_my_car_ui.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/remote_settings.h"
#include "racing/entry/race_controller.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/economy/economy.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/customizations/car_customization_manager.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/rewards/showcase_vehicle_instantiator.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

namespace general = ScriptLocalization::General;

// Economy turns this base and the stat's level into the price that a row shows.
constexpr float kStatUpgradeBase = 150;

GarageController& Garage() { return *GarageController::instance; }

Ref<CarData> CurrentCar() { return RaceController::instance->GetCurrentCar(); }

void SetCurrentCar(const Ref<CarData>& car) { RaceController::instance->SetCurrentCar(car); }

// For the parts of the screen that a layout may leave out.
void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The object references declared with Field are tested before use, while the required ones are
// used directly. One that is made optional needs such a test wherever it is used.
void UpgradeMyCarUI::Describe(Schema<UpgradeMyCarUI>& schema) {
  schema.Required("title", &UpgradeMyCarUI::title);
  schema.Required("description", &UpgradeMyCarUI::description);
  schema.Required("level", &UpgradeMyCarUI::level);
  schema.Required("icon", &UpgradeMyCarUI::icon);
  schema.Required("driverTitle", &UpgradeMyCarUI::driverTitle);
  schema.Required("driverDescription", &UpgradeMyCarUI::driverDescription);
  schema.Required("driverIcon", &UpgradeMyCarUI::driverIcon);
  schema.Field("driverUnlocked", &UpgradeMyCarUI::driverUnlocked);
  schema.Field("driverLocked", &UpgradeMyCarUI::driverLocked);
  schema.Required("driverUpgradeButton", &UpgradeMyCarUI::driverUpgradeButton);
  schema.Required("driverUpgradeButtonText", &UpgradeMyCarUI::driverUpgradeButtonText);
  schema.Required("purchaseButton", &UpgradeMyCarUI::purchaseButton);
  schema.Required("purchaseText", &UpgradeMyCarUI::purchaseText);
  schema.Field("lockedLayer", &UpgradeMyCarUI::lockedLayer);
  schema.Field("normalCarIconColor", &UpgradeMyCarUI::normalCarIconColor);
  schema.Field("shadowCarIconColor", &UpgradeMyCarUI::shadowCarIconColor);
  schema.Field("carGlowEffect", &UpgradeMyCarUI::carGlowEffect);
  schema.Field("carLockedView", &UpgradeMyCarUI::carLockedView);
  schema.Field("labelUnlockDescription", &UpgradeMyCarUI::labelUnlockDescription);
  schema.Field("carCustomizationManager", &UpgradeMyCarUI::carCustomizationManager);
  schema.Field("unlockedCar", &UpgradeMyCarUI::unlockedCar);
  schema.Field("lockedCar", &UpgradeMyCarUI::lockedCar);
  schema.Field("lockIcon", &UpgradeMyCarUI::lockIcon);
  schema.Field("unlockedColor", &UpgradeMyCarUI::unlockedColor);
  schema.Field("lockedColor", &UpgradeMyCarUI::lockedColor);
  schema.Readout("carLevel", &UpgradeMyCarUI::carLevel);
  schema.Action("SelectPreviousCar", &UpgradeMyCarUI::SelectPreviousCar);
  schema.Action("SelectNextCar", &UpgradeMyCarUI::SelectNextCar);
  schema.Action("PurchaseCar", &UpgradeMyCarUI::PurchaseCar);
  schema.Action("ShowUnlockInfo", &UpgradeMyCarUI::ShowUnlockInfo);
}

void UpgradeMyCarUI::OnEnable() {
  ListenWhileEnabled(driverUpgradeButton->onClick, &UpgradeMyCarUI::UpgradeDriver);
}

void UpgradeMyCarUI::OnDisable() {
  // The preview model belongs to the showcase and not to this screen, so it has to be removed
  // explicitly. The showcase itself may be absent.
  if (const Ref<ShowcaseVehicleInstantiator> showcase = ShowcaseVehicleInstantiator::Instance())
    showcase->DestroyPreview();
}

void UpgradeMyCarUI::OnStart() {
  Initialize();
  UpdateUI();
}

void UpgradeMyCarUI::Initialize() {
  carData = CurrentCar();
  // With no current car, carData stays null and UpdateUI draws nothing.
  if (!carData) return;
  car = Car(carData);
  driver = std::make_shared<Driver>(carData->driver);
  // The garage shares this object with the driver screen and with DriverSkill::Upgrade, which
  // reloads it. The points shown here are then up to date without loading the driver again.
  Garage().SetCurrentDriver(driver);

  const bool owned = PlayerInventoryController::instance->CarUnlocked(carData->id);
  if (carCustomizationManager) {
    // An owned car gets the customisation panel, and a locked one the view that tells how to
    // unlock it.
    carCustomizationManager->Object().SetActive(owned);
    if (owned) carCustomizationManager->Initialize(carData->id);
  }
  SetActive(carLockedView, !owned);
  if (!owned && labelUnlockDescription)
    labelUnlockDescription->SetText(carData->GetUnlockDescription());
}

void UpgradeMyCarUI::UpdateUI() {
  if (!carData) return;
  // Worked out before ShowDriver, which compares it with the level that opens the driver.
  carLevel = GarageController::GetCarLevel(carData);
  title->SetText(carData->title);
  description->SetText(carData->descriptionLocalized.Text());
  level->SetText(std::to_string(carLevel));
  ShowCar();
  ShowDriver();
  // Cars of the League and Event types have no price button, even while locked.
  const bool forGems = !car.unlocked && carData->unlockType == CarUnlockType::Purchase;
  purchaseButton->SetActive(forGems);
  if (forGems) purchaseText->SetText("<sprite=3> " + ToText(carData->cost));
  // Raised last, when this screen already holds the new car, because the rows read the car from
  // it.
  OnCarUpgradeViewUpdated.Raise();
}

void UpgradeMyCarUI::ShowCar() {
  icon->sprite = carData->icon;
  SetActive(lockedLayer, !car.unlocked);
  SetActive(lockedCar, !car.unlocked);
  SetActive(unlockedCar, car.unlocked);
  // One picture serves both states; for a locked car it is tinted with the shadow colour.
  icon->color = car.unlocked ? normalCarIconColor : shadowCarIconColor;
  if (carGlowEffect) carGlowEffect->SetEnabled(car.unlocked);
  // An owned car is shown by its live model, in the paint that the customisation panel chose or
  // tries on; a locked one by its dark picture, with no model of the car shown before it.
  icon->Object().SetActive(!car.unlocked);
  const Ref<ShowcaseVehicleInstantiator> showcase = ShowcaseVehicleInstantiator::Instance();
  // Without a showcase there is no model to build or remove.
  if (!showcase) return;
  if (car.unlocked) {
    showcase->Initialize(carData);
  } else {
    showcase->DestroyPreview();
  }
}

void UpgradeMyCarUI::ShowDriver() {
  const CharacterData& character = *carData->driver->character;
  driverTitle->SetText(character.title);
  driverIcon->sprite = character.bigIcon;
  // The level can be set remotely and is otherwise 2, so by default a car at level 1 keeps its
  // driver locked and one at level 2 opens it.
  const int unlockLevel = platform::RemoteSettings::Get().GetInt("DriverUnlockLevel", 2);
  const bool open = carLevel >= unlockLevel;
  SetActive(driverLocked, !open);
  SetActive(driverUnlocked, open);
  SetActive(lockIcon, !open);
  driverIcon->color = open ? unlockedColor : lockedColor;
  // The button and the description are written only for an open driver.
  if (!open) return;
  driverUpgradeButtonText->SetText(
      engine::unicode::ToUpper(driver->level <= 0 ? general::Unlock() : general::Skills()));
  // The points can be negative when the save holds more skill levels than the driver's level
  // allows, so they are shown as at least 0.
  driverDescription->SetText(fmt::format("<color=#ddff33>{} {}</color><br>{}: {}", general::LVL(),
                                         driver->level, ScriptLocalization::SkillPoints(),
                                         std::max(driver->skillPoints, 0)));
}

void UpgradeMyCarUI::UpgradeCarStat(CarStatType statType, Ref<GarageData> departmentData) {
  GarageController::UpgradeCarStat(carData, statType, departmentData);
  // Redraws whether or not the upgrade went through. The event at its end reaches the other rows
  // too, whose prices may have changed colour with the money spent.
  UpdateUI();
}

void UpgradeMyCarUI::UpgradeDriver() {
  // The driver is null until Initialize has found a current car.
  if (!driver) {
    log::Error("driver == null, carid = {}", carData ? carData->id : "");
    return;
  }
  if (driver->level == 0) {
    GarageController::UnlockDriver(driver->data);
    driver->level = 1;
    UpdateUI();
  }
  if (const Ref<UIPopup> view = UIController::instance->Popup(PopupType::DriverView)) {
    // Skill points may be spent while the popup is open, so the screen is drawn again when it
    // hides. The popup may also fail to open, in which case there is nothing to listen to.
    ListenWhileAlive(view->OnPopupHideEvent, &UpgradeMyCarUI::UpdateUI);
  }
  UpdateUI();
}

void UpgradeMyCarUI::SelectPreviousCar() {
  const int count = static_cast<int>(Garage().playerCars.size());
  const int index = Garage().GetCarIndex(carData);
  // Goes round from the first car to the last: of 4 cars, index 0 leads to 3. In an empty garage
  // this gives -1, which SelectCar ignores.
  SelectCar(index < 1 ? count - 1 : index - 1);
}

void UpgradeMyCarUI::SelectNextCar() {
  const int count = static_cast<int>(Garage().playerCars.size());
  if (count == 0) {
    log::Error("carIndex > GarageController.instance.playerCars.Count");
    log::Error("GarageController.instance.playerCars.Count == 0");
    return;
  }
  const int index = Garage().GetCarIndex(carData);
  // Goes round from the last car to the first: of 4 cars, index 3 leads to 0.
  SelectCar(index < count - 1 ? index + 1 : 0);
}

void UpgradeMyCarUI::SelectCar(int index) {
  if (index < 0 || index >= std::ssize(Garage().playerCars)) return;
  // Set before Initialize, which takes its car from the race controller and not from an argument.
  SetCurrentCar(Garage().playerCars[index].data);
  Initialize();
  UpdateUI();
}

void UpgradeMyCarUI::PurchaseCar() {
  // Tested again here, because the action can be called without regard to whether the button is
  // shown.
  if (!carData || car.unlocked || carData->unlockType != CarUnlockType::Purchase) return;
  UIController& ui = *UIController::instance;
  if (PlayerController::instance->GetCurrency(CurrencyType::Gems) < carData->cost) {
    return ui.Notify(ScriptLocalization::Phrases_Manager::NoGemsBuyThem());
  }
  // Paying saves the game, so the car is in the garage first.
  PlayerInventoryController::instance->AddCarToInventory(carData->id);
  PlayerController::instance->UseCurrency(CurrencyType::Gems, carData->cost);
  ui.Notify(fmt::format("{} {}!", general::Wow__You_just_unlocked_the(), carData->title));
  AnalyticsController::instance->LogEvent("UnlockedVehicle",
                                          Json::Object({{"vehicle", carData->id}}));
  // Raised after the car has joined the inventory, since the parked cars read their lock state
  // again on this event and rebuild only if it has changed.
  PlayerCar::NewCarPurchased();
  // Reads the car again, now as owned, so that the locked view gives way to the customisation
  // panel.
  Initialize();
  UpdateUI();
}

// The text about a City Boss also serves event cars and the case of no car at all.
void UpgradeMyCarUI::ShowUnlockInfo() {
  UIController::instance->Notify(carData && carData->unlockType == CarUnlockType::Purchase
                                     ? general::Unlock_this_vehicle_by_purchasing_it_()
                                     : general::Unlock_this_vehicle_by_beating_a_City_Boss_());
}

// The stat and the department type are set in the content, so one class serves the rows of
// different stats.
void CarUpgradeItem::Describe(Schema<CarUpgradeItem>& schema) {
  schema.Field("carStatType", &CarUpgradeItem::carStatType);
  schema.Field("unlockedByDepartmentType", &CarUpgradeItem::unlockedByDepartmentType);
  schema.Required("departmentData", &CarUpgradeItem::departmentData);
  schema.Required("progressBar", &CarUpgradeItem::progressBar);
  schema.Required("upgradeButton", &CarUpgradeItem::upgradeButton);
  schema.Required("upgradeButtonText", &CarUpgradeItem::upgradeButtonText);
  schema.Required("statsInfoText", &CarUpgradeItem::statsInfoText);
  schema.Field("icon", &CarUpgradeItem::icon);
  schema.Field("unlockDepartmentTitle", &CarUpgradeItem::unlockDepartmentTitle);
  schema.Action("Upgrade", &CarUpgradeItem::Upgrade);
  schema.Action("ShowUpgradeInfo", &CarUpgradeItem::ShowUpgradeInfo);
}

// The row takes its car from the screen above it, so it must be placed somewhere beneath an
// UpgradeMyCarUI.
void CarUpgradeItem::OnCreate() { carUpgrade = Object().GetComponentInParent<UpgradeMyCarUI>(); }

void CarUpgradeItem::OnEnable() {
  // This is how a row follows a change of car or an upgrade made in another row.
  ListenWhileEnabled(UpgradeMyCarUI::OnCarUpgradeViewUpdated, &CarUpgradeItem::UpdateUI);
}

void CarUpgradeItem::OnStart() { UpdateUI(); }

// Draws the stat's bar, its price and what holds the next level back. Without a screen or a car
// the row stays as it is.
void CarUpgradeItem::UpdateUI() {
  if (!carUpgrade || !carUpgrade->GetCarData()) return;
  // Built at each update, so that the row shows the stat levels as they are after an upgrade.
  const Car car(carUpgrade->GetCarData());
  const CarData& data = *car.data;
  // Without level settings there is no shop, and the code below has to allow for null.
  const Ref<Department> shop =
      LevelSettings::instance
          ? LevelSettings::instance->GetDepartmentWithType(unlockedByDepartmentType)
          : nullptr;
  const int statLevel = car.GetStatLevel(carStatType);
  // A stat already raised above level 1 keeps its button even where the shop is closed or absent.
  // This must be set before WhatItWaitsFor, which reads whether the button is active.
  upgradeButton->SetActive(car.unlocked && ((shop && shop->IsOpen()) || statLevel > 1));

  // Only prepares the bar; the call to its UpdateUI after the switch draws it with the text given
  // here.
  const auto show = [this](double max, double value, std::string text) {
    progressBar->Setup(0, max, value);
    progressBar->valueTextOverride = std::move(text);
  };
  // Most stats gain 10 per level: a car with a base speed of 60 at stat level 3 shows 60 + 30 = 90
  // of 180.
  const int tens = 10 * statLevel;
  switch (carStatType) {
    case CarStatType::Acceleration:
      show(180, data.acceleration + tens, std::to_string(data.acceleration + tens));
      break;
    case CarStatType::Speed:
      show(180, data.speed + tens, std::to_string(data.speed + tens));
      break;
    case CarStatType::Suspension:
      // Suspension gains 1 per level, on a shorter bar.
      show(25, data.suspension + statLevel, std::to_string(data.suspension + statLevel));
      break;
    case CarStatType::Grip: {
      // Grip gains a tenth per level, hence the decimal: a base of 1 at level 4 shows 1.4 of 2.
      const double grip = 0.1 * statLevel + data.grip;
      show(2, grip, UIController::GetNumberAsString(grip, 1));
      break;
    }
    case CarStatType::Steering:
      show(180, data.steering + tens, std::to_string(data.steering + tens));
      break;
    case CarStatType::Tuning:
      // Tuning takes no base from the car's data but starts from a fixed 50, so level 3 shows 80.
      show(180, tens + 50, std::to_string(tens + 50));
      break;
    default:
      break;
  }
  progressBar->UpdateUI();
  const double price = Economy::GetCarStatUpgradeCost(kStatUpgradeBase, statLevel);
  upgradeButtonText->SetText("<sprite=1>" + UIController::GetNumberAsString(price, 1));
  if (icon) icon->sprite = departmentData->icon;

  // The button still answers when it cannot buy, so that the manager says why, but it is grey.
  const std::string waitsFor = WhatItWaitsFor(car, shop.Get());
  // Having exactly the price is enough.
  const bool buyable = waitsFor.empty() &&
                       price <= PlayerController::instance->GetCurrency(CurrencyType::RacingPoints);
  if (const Ref<engine::Button> button = upgradeButton->GetComponent<engine::Button>()) {
    button->SetStyle(buyable ? engine::ButtonStyle::Green : engine::ButtonStyle::Grey);
  }
  if (unlockDepartmentTitle) {
    // A locked car does not show what its stat waits for, even though the text is set.
    unlockDepartmentTitle->Object().SetActive(car.unlocked && !waitsFor.empty());
    unlockDepartmentTitle->SetText(waitsFor);
  }
}

// Gives the reason why the stat cannot be raised, or an empty string if only the price matters.
// The order of the tests counts: the top level comes first, as no shop can help there, then a
// hidden button, then the stat's present cap.
std::string CarUpgradeItem::WhatItWaitsFor(const Car& car, const Department* shop) const {
  const std::string shopTitle = departmentData->localizedTitle.Text();
  const int level = car.GetStatLevel(carStatType);
  if (level >= Car::kMaxStatLevel) return Translate("Car/StatAtTop");
  // UpdateUI has just set this, so it stands for a locked car, or for a stat at level 1 or below
  // whose shop is not open.
  if (!upgradeButton->IsActive()) {
    return engine::ReplaceAll(Translate("Car/StatNeedsShop"), "{0}", shopTitle);
  }
  if (level < Car::GetStatCap(carStatType)) return {};
  // Each milestone of the shop's product opens one more level of the stat.
  if (!shop || shop->milestones.empty()) {
    return engine::ReplaceAll(Translate("Car/StatNeedsShopLevel"), "{0}", shopTitle);
  }
  // Stat level 3 takes the third milestone, at index 2. If the shop has just two, the last one is
  // named, so the index stays inside the list.
  const int index = std::clamp(level - 1, 0, static_cast<int>(shop->milestones.size()) - 1);
  return engine::ReplaceAll(
      engine::ReplaceAll(Translate("Car/StatNeedsShopLevelN"), "{0}", shopTitle), "{1}",
      std::to_string(shop->milestones[index]));
}

void CarUpgradeItem::Upgrade() {
  const Car car(carUpgrade->GetCarData());
  // Logged before the upgrade, so the level sent is the one that the player starts from.
  AnalyticsController::instance->LogCustomEvent("UpgradedCar", EnumName(carStatType),
                                                std::to_string(car.GetStatLevel(carStatType)),
                                                /*sendToAppsflyer=*/true);
  carUpgrade->UpgradeCarStat(carStatType, departmentData);
  UpdateUI();
}

void CarUpgradeItem::ShowUpgradeInfo() {
  UIController::instance->Notify(fmt::format("{} {}", EnumName(carStatType),
                                             ScriptLocalization::Phrases_Manager::UpgradeStat()));
}

}  // namespace game
