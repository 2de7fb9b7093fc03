/*
 * Holds the data of car looks: what a rarity asks for each level, what a look adds to the stats,
 * and the catalogue that lists the looks. A look points to its rarity, which answers cost and
 * duplicate questions for a given level; the level itself is passed in by the caller and not kept
 * here. The catalogue is searched linearly by car id, or by look id and car id together.
 */
#include "tycoon_ui/customizations/car_customization_asset.h"

#include "engine/content/load.h"
#include "engine/content/schema.h"
#include "framework/util/text_tags.h"
#include "tycoon_ui/cars/player_inventory_controller.h"

namespace game {

void CarCustomizationRarity::Describe(Schema<CarCustomizationRarity>& schema) {
  schema.Required("customizationRarity", &CarCustomizationRarity::customizationRarity);
  schema.Field("textColor", &CarCustomizationRarity::textColor);
  schema.Required("maxLevel", &CarCustomizationRarity::maxLevel);
  schema.Required("baseCost", &CarCustomizationRarity::baseCost);
  schema.Required("upgradeAmountRequirement", &CarCustomizationRarity::upgradeAmountRequirement);
}

// Grows linearly with the level: a base cost of 100 asks 200 at level 1 and 600 at level 3. The 0
// at the top level means that nothing is for sale, not that it is free.
double CarCustomizationRarity::GetCarStatUpgradeCost(int level) const {
  if (IsMaxLevel(level)) return 0;
  return 2 * baseCost * level;
}

// With a table of {2, 4, 10} and a `maxLevel` of 4, level 1 asks 2, level 3 asks 10 and level 4
// gives none. A table that is too short also gives none, which looks like the top level to the
// caller.
std::optional<int> CarCustomizationRarity::GetAmountRequirement(int level) const {
  if (IsMaxLevel(level) || level < 1) return std::nullopt;
  const auto index = static_cast<size_t>(level - 1);
  if (index >= upgradeAmountRequirement.size()) return std::nullopt;
  return upgradeAmountRequirement[index];
}

void CarStatBoost::Describe(Schema<CarStatBoost>& schema) {
  schema.Required("stat", &CarStatBoost::stat);
  schema.Required("amount", &CarStatBoost::amount);
}

void CarCustomizationAsset::Describe(Schema<CarCustomizationAsset>& schema) {
  schema.Required("rarity", &CarCustomizationAsset::rarity);
  schema.Field("customizationType", &CarCustomizationAsset::customizationType);
  schema.Required("id", &CarCustomizationAsset::id);
  schema.Required("carId", &CarCustomizationAsset::carId);
  schema.Field("displayName", &CarCustomizationAsset::displayName);
  schema.Field("description", &CarCustomizationAsset::description);
  schema.Field("icon", &CarCustomizationAsset::icon);
  schema.Field("hidden", &CarCustomizationAsset::hidden);
  schema.Field("selectorColorIcon", &CarCustomizationAsset::selectorColorIcon);
  schema.Field("statBoosts", &CarCustomizationAsset::statBoosts);
}

Ref<Material> CarCustomizationAsset::GetMaterial() const { return LoadCarMaterial(carId, id); }

// Boosts grow linearly: 2.5 at level 2 shows as 5 percent. Each entry brings its own leading
// space, and a look without boosts gives an empty text.
std::string CarCustomizationAsset::StatBoostText(int level) const {
  std::string text;
  for (const CarStatBoost& boost : statBoosts) {
    text += fmt::format(" +{}% {}", engine::ToText(boost.amount * static_cast<float>(level)),
                        DepartmentTypeToTextSprite(boost.stat));
  }
  return text;
}

void CarCustomizationsCatalogAsset::Describe(Schema<CarCustomizationsCatalogAsset>& schema) {
  schema.Field("availableCustomizations", &CarCustomizationsCatalogAsset::availableCustomizations);
}

Ref<CarCustomizationsCatalogAsset> CarCustomizationsCatalogAsset::Get() {
  return engine::LoadAsset<CarCustomizationsCatalogAsset>("customizations/catalog");
}

std::vector<Ref<CarCustomizationAsset>> CarCustomizationsCatalogAsset::ForCar(
    std::string_view carId) const {
  std::vector<Ref<CarCustomizationAsset>> assets;
  std::ranges::copy_if(
      availableCustomizations, std::back_inserter(assets),
      [carId](const Ref<CarCustomizationAsset>& one) { return one->carId == carId; });
  return assets;
}

Ref<CarCustomizationAsset> CarCustomizationsCatalogAsset::Find(std::string_view id,
                                                               std::string_view carId) const {
  for (const Ref<CarCustomizationAsset>& one : availableCustomizations) {
    // Both ids must match, as the default look's id is searched for under different cars. The
    // first match wins.
    if (one->id == id && one->carId == carId) return one;
  }
  return nullptr;
}

}  // namespace game
