/*
 * Carries out the garage's purchases: each checks its limits, takes the currency, raises a level
 * and then gives sounds, haptics, analytics or events. Shop and manager upgrades pay first and
 * stop if payment is refused. Track and car stat upgrades write the level before paying, so they
 * compare price and balance beforehand. Raising a shop's product value also raises the cap up to
 * which its car stat can be bought.
 */
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "framework/text/script_localization.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/economy/economy.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/cars/bot_car_data.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

PlayerController& ThePlayer() { return *PlayerController::instance; }

bool PayCash(double price) { return ThePlayer().UseCurrency(CurrencyType::Cash, price); }

void Play(SFX sound) { AudioController::instance->PlaySFX(sound); }

/// Adds one to a count of the current city, and returns it.
int CountUp(SaveKey key) {
  const std::string& city = GameController::instance->currentLevel;
  const int count = SaveStore().GetDataInt(key, city) + 1;
  SaveStore().SetDataInt(key, count, city);
  return count;
}

// Announces only on an exact match with the unlock level, so later upgrades do not repeat it. If
// several cars share that level, the first in the list is named.
void AnnounceBotCarsAt(int trackLevel) {
  const Ref<CityData> city = LevelSettings::GetCurrentCity();
  if (!city) return;
  const auto unlocked = std::ranges::find_if(
      city->botCars,
      [trackLevel](const Ref<BotCarData>& car) { return car->unlockLevel == trackLevel; });
  if (unlocked == city->botCars.end()) return;
  UIController::instance->ScreenNotify(ScriptLocalization::PopUp_TrackUpgrade::Bot_cars_unlocked(),
                                       (*unlocked)->title, (*unlocked)->icon);
}

// The caller must have checked the balance for this same level: the stat is written before
// payment, and the result of the payment is not looked at.
void BuyCarStatLevel(const Car& car, CarStatType stat, int level) {
  log::Info("Enough racing points");
  // Paying saves the game, so the level goes in first.
  car.SetData(stat, level);
  ThePlayer().UseCurrency(CurrencyType::RacingPoints, Car::GetStatUpgradeCost(level), {},
                          "CarStat");
  log::Info("Stat upgraded to level {}", level + 1);
  log::Info("Double check from gamestate: {}", car.GetStatLevel(stat));

  MissionController::instance->AddProgress(1, MissionType::UpgradeCar);
  Play(SFX::Sound2);
  GarageController::OnCarUpgraded.Raise();
  constexpr auto kBought = CarStatSubStatId::UpgradesBought;
  StatsManager::instance->UpdateStat(car.data->statId, kBought, CumulativeStat(kBought, 1));
  ThePlayer().HapticSuccess();
}

}  // namespace

bool GarageController::UpgradeProductValue() {
  const Ref<Department> shop = currentDepartment;
  // The cap is tested before paying, so a shop at its maximum costs nothing.
  if (!shop || shop->productQualityLevel >= shop->productQualityLevelMax) return false;
  const double price = Economy::GetProductValueUpgradeCost(shop->productQualityUpgradeBase,
                                                           shop->productQualityLevel, shop->C);
  if (!PayCash(price)) return false;

  // Asked before the upgrade, because afterwards the answer would be about the level after the one
  // just bought.
  const bool reachesMilestone = shop->IsNextUpgradeMilestone();
  if (reachesMilestone) ThePlayer().HapticSuccess();
  Play(reachesMilestone ? SFX::Fanfare2 : SFX::FanfareSmallest);
  shop->UpgradeProductValue();
  // Has to follow the shop's upgrade, so that a milestone reached by this very purchase already
  // counts for the cap.
  SetCarUpgradeLevels();
  Play(SFX::Sound1);
  return true;
}

// Needs a current department; UpgradeProductValue has made sure of one before it calls this.
void GarageController::SetCarUpgradeLevels() const {
  Car::RaiseStatCap(currentDepartment->carStatType,
                    currentDepartment->GetProductQualityMilestone());
}

void GarageController::UpgradeEmployeeLevel() {
  const Ref<Department> shop = currentDepartment;
  if (!shop || shop->employeeTrainingLevel >= shop->employeeTrainingLevelMax) return;
  // The price depends on the level before the upgrade, so payment comes before the level is
  // raised.
  if (!PayCash(Economy::GetEmployeeLevelUpgradeCost(shop->D, shop->employeeTrainingLevel))) return;
  shop->UpgradeEmployeeLevel();
  Play(SFX::Fanfare2);
  ThePlayer().HapticSelect();
}

void GarageController::UpgradeEmployeeCount() {
  const Ref<Department> shop = currentDepartment;
  if (!shop || shop->employeeCount >= shop->employeeCountMax) return;
  // Priced from the number of employees already there, before the new one is counted.
  if (!PayCash(Economy::GetEmployeeHireCost(shop->employeeHireCostBase, shop->employeeCount))) {
    return;
  }
  shop->UpgradeEmployeeCount();
  Play(SFX::Appear1);
  ThePlayer().HapticSuccess();
}

void GarageController::UpgradeManager() {
  DepartmentManager& manager = *LevelSettings::instance->manager;
  if (!PayCash(Economy::GetManagerUpgradeCost(manager.level))) return;
  // Milestone and analytics both use the level before the upgrade: going from 7 to 8 logs 7.
  if (manager.IsNextUpgradeMilestone()) ThePlayer().HapticSuccess();
  AnalyticsController::instance->LogCustomEvent("UpgradedManager", std::to_string(manager.level));
  manager.Upgrade();
}

// Each kind of track upgrade has its own count in the city, and TrackLevel adds up the purchases
// of all kinds. With a kind at level 3, the price is that of level 4 and the kind is then saved as
// 4.
void GarageController::UpgradeTrack(DepartmentUpgradeType upgradeType) {
  const std::string_view kind = EnumName(upgradeType);
  const int level = SaveStore().GetDataInt(kind, GameController::instance->currentLevel);
  const double price = Economy::GetTrackUpgradeCost(level + 1);
  // A balance equal to the price is enough. This check stands in for a refused payment, which
  // would come too late once the counts are raised.
  if (price > ThePlayer().GetCurrency(CurrencyType::Cash)) return;

  // The screen's rows redraw when the cash changes, and must find the new level then.
  CountUp(kind);
  const int trackLevel = CountUp(DataType::TrackLevel);
  AnalyticsController::instance->LogCustomEvent(
      "TrackUpgraded", kind, std::to_string(LevelSettings::instance->manager->level));
  PayCash(price);
  // Bot cars unlock by the combined track level, not by the level of the kind just bought.
  AnnounceBotCarsAt(trackLevel);
  ThePlayer().HapticSuccess();
  OnTrackUpgraded.Raise();
}

void GarageController::UpgradeCarStat(Ref<CarData> currentCar, CarStatType statType,
                                      Ref<GarageData> departmentData) {
  const Car car(currentCar);
  log::Info("Upgrading {} stat {}", currentCar->title, EnumName(statType));
  const int level = car.GetStatLevel(statType);
  // The lower of the two limits applies: with a maximum of 10 and a shop cap of 3, a stat at level
  // 3 is refused. departmentData is read only in this branch, to name the shop that has to be
  // upgraded.
  if (level >= std::min(Car::kMaxStatLevel, Car::GetStatCap(statType))) {
    UIController::instance->Notify(
        fmt::format("{}<color=#22ffff>{}</color>",
                    ScriptLocalization::General::Upgrade_the_Department_to_increase_max_level_(),
                    departmentData->localizedTitle.Text()));
    return;
  }

  log::Info("Car stat is under max car stat level");
  // Must come before BuyCarStatLevel, which raises the stat without testing the balance.
  if (Car::GetStatUpgradeCost(level) > ThePlayer().GetCurrency(CurrencyType::RacingPoints)) {
    UIController::instance->Notify(ScriptLocalization::Phrases_Manager::NotEnoughRacingPoints());
    return;
  }
  BuyCarStatLevel(car, statType, level);
}

// Takes no payment and checks no condition, so the caller decides whether the driver is earned.
// Saving comes before the event, so that listeners find the driver unlocked.
void GarageController::UnlockDriver(Ref<DriverData> driver) {
  Driver::SaveAsUnlocked(*driver);
  OnDriverUpgraded.Raise();
  UIController::instance->Notify(
      fmt::format("The Driver - {} - has been unlocked!", driver->character->title));
}

}  // namespace game
