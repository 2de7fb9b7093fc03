#pragma once

#include "framework/controller.h"

namespace game {

class CarCustomizationAsset;
struct CarCustomizationData;

/// The paint of one customisation of one car.
Ref<Material> LoadCarMaterial(std::string_view carId, std::string_view customizationId);

/// The cars that the player owns and what each wears, as kept in the save's player record.
class PlayerInventoryController : public Controller {
 public:
  void OnCreate() override;
  void Initialize() override { initialized = true; }

  const std::vector<std::string>& GetUnlockedCars() const;
  bool CarUnlocked(std::string_view carId) const;
  void AddCarToInventory(const std::string& carId);

  /// A car that wears nothing yet is given its default look, which does not unlock it.
  std::string GetActiveCustomisationId(const std::string& carId);
  /// Only among the shipped paints, since the save names it: an unknown one gives the default.
  Ref<Material> GetActiveMaterial(const std::string& carId);
  void SetActiveMaterial(const std::string& carId, std::string customizationId);

  /// Null unless owned. It lasts until a customisation is next added.
  CarCustomizationData* GetCustomizationData(std::string_view custId, std::string_view carId) const;

  /// In the order that they were added.
  std::vector<CarCustomizationData> GetAllCustomizationsOfCar(std::string_view carId) const;

  CarCustomizationData* GetCustomizationData(const CarCustomizationAsset& asset) const;
  /// Duplicates of one already owned; otherwise a new one at level 1 with that many.
  void AddCustomizationToInventory(const CarCustomizationAsset& asset, int amount);

  static inline Ref<PlayerInventoryController> instance;

 private:
  void WearDefaultCustomization(const std::string& carId);
};

}  // namespace game
