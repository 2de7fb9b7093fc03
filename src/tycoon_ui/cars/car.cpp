/*
 * Works out a garage car's state from the inventory and the save. Building a `Car` from data runs
 * `Initialize`, which asks the inventory first and only then tests whether the car has been
 * earned; if so, `Unlock` writes to both, so making this view can change the save. Stat levels are
 * kept per car, but the caps are shared by all cars.
 */
#include "tycoon_ui/cars/car.h"

#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/economy/economy.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {
namespace {

constexpr float kStatBaseCost = 150;
constexpr float kGainPerLevel = 0.1f;
/// A seasonal prize, which no league hands out.
constexpr std::string_view kPumpkart = "pumpkart";

std::string UnlockedKey(const CarData& car) { return "CarUnlocked-" + car.id; }

std::string CapKey(CarStatType stat) { return fmt::format("MaxLevel-{}", EnumName(stat)); }

int LeagueLevel() { return LeagueController::Instance->GetCurrentLeagueLevel(); }

}  // namespace

Car::Car(Ref<CarData> carData) : data(carData) { Initialize(); }

void Car::Initialize() {
  // A car without data stays locked, and the methods that read `data` must not be called on it.
  if (!data) {
    log::Error("data == null!");
    return;
  }
  unlocked = PlayerInventoryController::instance->CarUnlocked(data->id);
  if (!unlocked) CheckUnlockStatus();
}

void Car::CheckUnlockStatus() {
  switch (data->unlockType) {
    case UnlockType::Purchase:
      if (SaveStore().GetDataBool(UnlockedKey(*data), GameState::GlobalData)) Unlock();
      break;
    case UnlockType::League:
      if (LeagueLevel() >= data->unlockLeagueLevel && data->id != kPumpkart) Unlock();
      break;
    // Nothing is tested for an event's car, so `Initialize` finds it unlocked only if the
    // inventory has it.
    case UnlockType::Event:
      break;
  }
}

void Car::Unlock() {
  log::Info("Unlocking previously unlocked vehicle and adding to inventory");
  log::Info("{}", data->id);
  // This flag is what `CheckUnlockStatus` reads for a purchased car, so the car is added again if
  // the inventory lacks it.
  SaveStore().SetData(UnlockedKey(*data), "True", GameState::GlobalData);
  PlayerInventoryController::instance->AddCarToInventory(data->id);
  unlocked = true;
}

std::string Car::GetDataId(StatType stat) const {
  return fmt::format("{}-{}", data->id, EnumName(stat));
}

int Car::GetStatLevel(StatType stat) const {
  // A stat that was never upgraded counts as level 1.
  return SaveStore().GetDataInt(GetDataId(stat), GameState::GlobalData, 1);
}

void Car::SetData(StatType stat, int statLevel) const {
  SaveStore().SetDataInt(GetDataId(stat), statLevel + 1, GameState::GlobalData);
}

// Level 1 already brings a tenth: a base of 60 gives 66 at level 1 and 120 at level 10.
float Car::GetCarStat(StatType stat, float baseValOverride) const {
  const float base = baseValOverride != 0 ? baseValOverride : data->GetBaseValue(stat);
  const double level = GetStatLevel(stat);
  return base + static_cast<float>(level * kGainPerLevel * base);
}

// Stats start at level 1, so only the levels above that count. Speed at 3 and Grip at 2, with the
// others at 1, give 1 + 2 + 1 = 4. Turning is left out.
int Car::GetLevel() const {
  int level = 1;
  for (const StatType stat : EnumValues<StatType>()) {
    if (stat != StatType::Turning) level += GetStatLevel(stat) - 1;
  }
  return level;
}

bool Car::IsUpgradeAvailable() const {
  const double racingPoints = PlayerController::instance->GetCurrency(CurrencyType::RacingPoints);
  // The points are compared with one upgrade at a time, not with the sum of several.
  return std::ranges::any_of(EnumValues<StatType>(), [&](StatType stat) {
    const int level = GetStatLevel(stat);
    return level < GetStatCap(stat) && racingPoints >= GetStatUpgradeCost(level);
  });
}

int Car::GetStatCap(StatType stat) {
  return SaveStore().GetDataInt(CapKey(stat), GameState::GlobalData);
}

void Car::RaiseStatCap(StatType stat, int cap) {
  if (cap > GetStatCap(stat)) SaveStore().SetDataInt(CapKey(stat), cap, GameState::GlobalData);
}

double Car::GetStatUpgradeCost(int level) {
  return Economy::GetCarStatUpgradeCost(kStatBaseCost, level);
}

}  // namespace game
