#pragma once

#include "framework/engine_names.h"
#include "tycoon/departments/department_type.h"

namespace game {

/// How rare a customisation is, and what levelling one of that rarity asks.
class CarCustomizationRarity : public Asset {
 public:
  enum class Rarity { Common, Rare, Epic, Legendary };

  static void Describe(Schema<CarCustomizationRarity>& schema);

  /// In racing points; nothing at `maxLevel`.
  double GetCarStatUpgradeCost(int level) const;
  /// The duplicates that a level-up from `level` needs, or none at `maxLevel` and beyond.
  std::optional<int> GetAmountRequirement(int level) const;
  bool IsMaxLevel(int level) const { return level >= maxLevel; }

  Rarity customizationRarity = Rarity::Common;
  Color textColor = engine::kWhite;
  int maxLevel = 1;
  double baseCost = 0;
  /// Entry i is needed to level up from level i + 1.
  std::vector<int> upgradeAmountRequirement;
};

/// What a customisation adds to one stat, in percent for each of its levels. Only shown.
struct CarStatBoost {
  static void Describe(Schema<CarStatBoost>& schema);

  DepartmentType stat = DepartmentType::Tires;
  float amount = 0;
};

/// One look of one car: a paint, and maybe a prop. It is known by its id with its car's id.
class CarCustomizationAsset : public Asset {
 public:
  enum class Type { Skin, PropSet, Full };

  static void Describe(Schema<CarCustomizationAsset>& schema);

  Ref<Material> GetMaterial() const;
  /// " +5% <sprite>" for each boost, at that level.
  std::string StatBoostText(int level) const;

  Ref<CarCustomizationRarity> rarity;
  Type customizationType = Type::Skin;
  std::string id;
  std::string carId;
  std::string displayName = "Default";
  std::string description;
  Sprite icon;
  /// Listed only once owned.
  bool hidden = false;
  Color selectorColorIcon = engine::kWhite;
  std::vector<CarStatBoost> statBoosts;
};

/// Every customisation of every car, in the order that the car screen lists them.
class CarCustomizationsCatalogAsset : public Asset {
 public:
  static void Describe(Schema<CarCustomizationsCatalogAsset>& schema);

  /// The one shipped catalogue.
  static Ref<CarCustomizationsCatalogAsset> Get();

  /// In catalogue order.
  std::vector<Ref<CarCustomizationAsset>> ForCar(std::string_view carId) const;
  /// Null when the catalogue has no such customisation.
  Ref<CarCustomizationAsset> Find(std::string_view id, std::string_view carId) const;

  std::vector<Ref<CarCustomizationAsset>> availableCustomizations;
};

}  // namespace game
