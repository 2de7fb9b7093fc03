/*
 * Draws one pack of duplicate looks per day and hands its contents to the inventory. Draw picks an
 * unlocked car, an amount and one of that car's owned looks, in that order from one seeded
 * generator, then prices the result; the save data holds the day and the car's index. Buy passes
 * the amount to the inventory and takes no payment itself.
 */
#include "tycoon_ui/customizations/daily_customization_pack.h"

#include "engine/core/wall_clock.h"
#include "framework/player/player.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"

namespace game {
namespace {

// The upper bound is left out, as in the index draws below, so a pack holds 1 to 4 duplicates.
constexpr int kMaxAmount = 5;

std::string TitleOfCar(std::string_view carId) {
  for (const Car& car : GarageController::instance->playerCars) {
    if (car.data->id == carId) return car.data->title;
  }
  return std::string(carId);
}

}  // namespace

// A generator of its own, seeded with the day, makes the same draws however often and in whatever
// order the tile asks; the car is drawn every time, and the index stored on the first ask wins.
std::optional<DailyCustomizationPack> DailyCustomizationPack::Draw() {
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  const std::vector<std::string>& cars = inventory.GetUnlockedCars();
  if (cars.empty()) return std::nullopt;
  const int today = engine::WallClock::Get().Now().DayOfYear();
  engine::Random random(static_cast<std::uint64_t>(today));
  int index = random.Range(0, static_cast<int>(cars.size()));
  GameStateController& save = SaveStore();
  if (save.GetDataInt(DataType::DailyCustomizationDay, GameState::GlobalData) == today) {
    index = save.GetDataInt(DataType::DailyCustomizationIndex, GameState::GlobalData);
  } else {
    save.SetDataInt(DataType::DailyCustomizationDay, today, GameState::GlobalData);
    save.SetDataInt(DataType::DailyCustomizationIndex, index, GameState::GlobalData);
  }
  DailyCustomizationPack pack;
  // Keeps a stored index inside the present list: 7 with 3 cars becomes 2.
  pack.carId =
      cars.at(static_cast<size_t>(std::clamp(index, 0, static_cast<int>(cars.size()) - 1)));
  pack.amount = random.Range(1, kMaxAmount);
  const std::vector<CarCustomizationData> owned = inventory.GetAllCustomizationsOfCar(pack.carId);
  log::Info("Customization count for {}: {}", pack.carId, owned.size());
  if (owned.empty()) return std::nullopt;
  const CarCustomizationData& record =
      owned[static_cast<size_t>(random.Range(0, static_cast<int>(owned.size())))];
  pack.asset = CarCustomizationsCatalogAsset::Get()->Find(record.id, record.carId);
  if (!pack.asset) return std::nullopt;
  const int rarity = static_cast<int>(pack.asset->rarity->customizationRarity);
  // Three duplicates at rarity value 2 cost 3 * (2 + 1) * 50 = 450; the added 1 keeps value 0 from
  // being free.
  pack.price = pack.amount * (rarity + 1) * kPricePerDuplicateAndRarity;
  return pack;
}

// Needs a non-null asset, which each pack returned by Draw has.
void DailyCustomizationPack::Buy() const {
  PlayerInventoryController::instance->AddCustomizationToInventory(*asset, amount);
}

std::string DailyCustomizationPack::CarTitle() const { return TitleOfCar(carId); }

}  // namespace game
