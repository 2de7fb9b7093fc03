#pragma once

#include "framework/engine_names.h"

namespace game {

class CarCustomizationAsset;

/// The day's customisation pack of the boost shop: duplicates of a look that the player owns, of
/// one unlocked car, the same all day.
struct DailyCustomizationPack {
  static constexpr int kPricePerDuplicateAndRarity = 50;

  /// The day's pack; none when no unlocked car has a look in the catalogue.
  static std::optional<DailyCustomizationPack> Draw();

  /// Adds the duplicates to the inventory.
  void Buy() const;
  /// The title of the pack's car in the garage, or its id.
  std::string CarTitle() const;

  std::string carId;
  int amount = 1;
  Ref<CarCustomizationAsset> asset;
  /// In the tile's currency.
  int price = 0;
};

}  // namespace game
