/*
 * Keeps the player's cars, the look that each car wears and the customisations owned, straight in
 * the save's player record. No copy is held here, so a change shows in the next call, but none of
 * these methods asks for the save to be written. The default look ties the lists together: a newly
 * added car, or one asked about before it wears anything, is given it.
 */
#include "tycoon_ui/cars/player_inventory_controller.h"

#include "engine/content/load.h"
#include "engine/render/material.h"
#include "framework/save/game_state_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"

namespace game {
namespace {

Player& Record() { return SaveStore().gameState.player; }

}  // namespace

// The asset's name is built from both ids, as in "CarMaterials/car/look".
Ref<Material> LoadCarMaterial(std::string_view carId, std::string_view customizationId) {
  return engine::LoadAsset<Material>(fmt::format("CarMaterials/{}/{}", carId, customizationId));
}

void PlayerInventoryController::OnCreate() { BecomeInstance(*this, instance); }

const std::vector<std::string>& PlayerInventoryController::GetUnlockedCars() const {
  return Record().unlockedCars;
}

bool PlayerInventoryController::CarUnlocked(std::string_view carId) const {
  // Until Initialize has run, every car is reported as locked.
  if (!initialized) {
    log::Error("_player is null! carId: {}", carId);
    return false;
  }
  const std::vector<std::string>& cars = GetUnlockedCars();
  if (cars.empty()) log::Error("_player.unlockedCars is empty! carId: {}", carId);
  return std::ranges::find(cars, carId) != cars.end();
}

void PlayerInventoryController::AddCarToInventory(const std::string& carId) {
  // Keeps a car from being listed twice. The check rests on CarUnlocked, so the controller must be
  // initialised first.
  if (CarUnlocked(carId)) return;
  Record().unlockedCars.push_back(carId);
  WearDefaultCustomization(carId);
}

std::string PlayerInventoryController::GetActiveCustomisationId(const std::string& carId) {
  // Reading can thus change the record: it adds the missing entry, without which at() would throw.
  if (!Record().activeCustomizations.contains(carId)) WearDefaultCustomization(carId);
  return Record().activeCustomizations.at(carId);
}

Ref<Material> PlayerInventoryController::GetActiveMaterial(const std::string& carId) {
  const std::string name =
      fmt::format("CarMaterials/{}/{}", carId, GetActiveCustomisationId(carId));
  // The id comes from the save and may name no asset, so it is looked up before the default is
  // loaded instead.
  if (Ref<Material> material = engine::FindAsset<Material>(name)) return material;
  return LoadCarMaterial(carId, Player::kDefaultCustomization);
}

void PlayerInventoryController::SetActiveMaterial(const std::string& carId,
                                                  std::string customizationId) {
  Record().activeCustomizations[carId] = std::move(customizationId);
}

// Both ids must match, as cars can own customisations with the same id, the default one among
// them.
CarCustomizationData* PlayerInventoryController::GetCustomizationData(
    std::string_view custId, std::string_view carId) const {
  for (CarCustomizationData& owned : Record().carCustomizations) {
    if (owned.id == custId && owned.carId == carId) return &owned;
  }
  return nullptr;
}

CarCustomizationData* PlayerInventoryController::GetCustomizationData(
    const CarCustomizationAsset& asset) const {
  return GetCustomizationData(asset.id, asset.carId);
}

void PlayerInventoryController::AddCustomizationToInventory(const CarCustomizationAsset& asset,
                                                            int amount) {
  log::Info("Adding customization: {} / {} / {}", asset.id, amount, asset.carId);
  if (CarCustomizationData* owned = GetCustomizationData(asset)) {
    // Owning 2 and adding 3 gives 5 in the same entry; its level stays as it is.
    owned->amount += amount;
    return;
  }
  Record().carCustomizations.push_back({asset.id, asset.carId, 1, amount});
}

// Returns copies, so changing them does not touch the save.
std::vector<CarCustomizationData> PlayerInventoryController::GetAllCustomizationsOfCar(
    std::string_view carId) const {
  std::vector<CarCustomizationData> owned;
  std::ranges::copy_if(Record().carCustomizations, std::back_inserter(owned),
                       [carId](const CarCustomizationData& one) { return one.carId == carId; });
  return owned;
}

void PlayerInventoryController::WearDefaultCustomization(const std::string& carId) {
  SetActiveMaterial(carId, Player::kDefaultCustomization);
  // The look is worn in any case, but a second entry for it is not added.
  if (GetCustomizationData(Player::kDefaultCustomization, carId)) return;
  Record().carCustomizations.push_back({Player::kDefaultCustomization, carId});
}

}  // namespace game
