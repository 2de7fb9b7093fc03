#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"
#include "tycoon_ui/inventory/showcase_reward_data.h"

namespace game {

class CarCustomizationAsset;
class CarData;

/// A number of duplicates of one customisation.
struct CustomizationReward {
  static void Describe(Schema<CustomizationReward>& schema);

  Ref<CarCustomizationAsset> asset;
  int amount = 1;
};

/// A chest of fixed contents: a car with its driver, customisations and currencies.
class ChestData : public Asset {
 public:
  static void Describe(Schema<ChestData>& schema);

  /// The car, its driver, each customisation, then each currency.
  std::vector<ShowcaseRewardData> GenerateShowcaseRewardData() const;
  /// Into the inventory and the wallet, then saved. A car owned already stays as it was.
  void Grant() const;

  Ref<CarData> carData;
  std::vector<CustomizationReward> customizations;
  std::vector<Currency> currencies;
  std::map<CurrencyType, Sprite> currencyIcons;
};

}  // namespace game
