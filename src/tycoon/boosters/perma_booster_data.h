#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"
#include "framework/player/currency.h"
#include "tycoon/boosters/perma_booster_type.h"

namespace game {

/// The design of one permanent booster.
class PermaBoosterData : public Asset {
 public:
  static void Describe(Schema<PermaBoosterData>& schema);

  /// The first of that type among the assets "Boosters"; null if there is none.
  static Ref<PermaBoosterData> OfType(PermaBoosterType type);

  std::string title;
  Term titleLocalized;
  std::string description;
  Term descriptionLocalized;
  PermaBoosterType type = PermaBoosterType::CashIncome;
  CurrencyType costCurrencyType = CurrencyType::PrestigePoints;
  double baseCost = 150;
  int maxLevel = 10;
  Sprite icon;
  /// In percent.
  double boostPerLevel = 5;
};

}  // namespace game
