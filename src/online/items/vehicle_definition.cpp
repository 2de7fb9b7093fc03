/*
 * Describes a vehicle to the content schema and links it to the player's inventory and to its
 * paints. What stands for an owned vehicle is a token, which CreateToken makes as a VehicleStatus;
 * that object holds the level, the experience and the id of the chosen paint.
 */
#include "online/items/vehicle_definition.h"

#include "engine/content/schema.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_status.h"

namespace game {

void VehicleDefinition::Describe(Schema<VehicleDefinition>& schema) {
  schema.Extends<ItemAsset>();
  schema.Field("enabled", &VehicleDefinition::enabled);
  schema.Field("vehicleName", &VehicleDefinition::vehicleName);
  schema.Field("vehiclePrefab", &VehicleDefinition::vehiclePrefab);
  schema.Field("defaultCustomizationSprite", &VehicleDefinition::defaultCustomizationSprite);
  schema.Field("customizations", &VehicleDefinition::customizations);
  schema.Field("maxLevel", &VehicleDefinition::maxLevel);
  schema.Field("upgradeDescription", &VehicleDefinition::upgradeDescription);
  schema.Field("upgradeAmountForLevel", &VehicleDefinition::upgradeAmountForLevel);
  schema.Field("upgradeCostForLevel", &VehicleDefinition::upgradeCostForLevel);
}

void VehicleDefinition::AddToInventory(Inventory& inventory, int amount,
                                       InventoryUpdateInfo* updateInfo) const {
  log::Info("Added new vehicle {} to local player inventory", id);
  AddToken(inventory, amount, updateInfo);
}

std::unique_ptr<IItem> VehicleDefinition::CreateToken() const {
  return std::make_unique<VehicleStatus>();
}

Ref<VehicleCustomization> VehicleDefinition::GetCustomization(
    std::string_view customizationId) const {
  // Searches this vehicle's own paints, whereas VehicleStatus::SelectedCustomization asks the
  // asset collection for its stored id.
  return FindById(customizations, customizationId);
}

std::string VehicleDefinition::GetRandomCustomization() const {
  // The empty check comes first because the picked paint is dereferenced for its id. An empty
  // result means unpainted to VehicleStatus.
  return customizations.empty() ? "" : Random::Shared().Pick(customizations)->id;
}

}  // namespace game
