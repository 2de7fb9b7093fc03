#pragma once

#include "online/items/item_asset.h"

namespace game {

class VehicleCustomization;

/// A vehicle that can be raced, with its paints and its upgrades.
class VehicleDefinition : public ItemAsset {
 public:
  static void Describe(Schema<VehicleDefinition>& schema);

  void AddToInventory(Inventory& inventory, int amount,
                      InventoryUpdateInfo* updateInfo = nullptr) const override;

  Ref<VehicleCustomization> GetCustomization(std::string_view customizationId) const;
  /// A paint's id; empty when there are none.
  std::string GetRandomCustomization() const;

  bool enabled = true;
  std::string vehicleName;
  /// Its root has the `VehicleController`.
  Template<> vehiclePrefab;
  engine::Sprite defaultCustomizationSprite;
  std::vector<Ref<VehicleCustomization>> customizations;
  int maxLevel = 5;
  std::string upgradeDescription;
  /// Over the level: the bonus to its stats, and the price in coins of reaching that level.
  Curve upgradeAmountForLevel;
  Curve upgradeCostForLevel;

 private:
  std::unique_ptr<IItem> CreateToken() const override;
};

}  // namespace game
