#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"
#include "tycoon_ui/customizations/daily_customization_pack.h"

namespace game {

enum class ConsumableType {
  TimeSkip1,
  TimeSkip2,
  TimeSkip3,
  CashMultiplier,
  InstantLeaguePoints,
  InstantRacingPoints,
  CarMod,
};

/// One thing that the booster store sells for gems.
class ConsumableData : public Asset {
 public:
  static void Describe(Schema<ConsumableData>& schema);

  ConsumableType type = ConsumableType::TimeSkip1;
  std::string id;
  Sprite icon;
  /// A term for the time skips, plain text for the others.
  std::string title;
  double cost = 0;
  CurrencyType currency = CurrencyType::Gems;
};

/// A card of the booster store: what it grants, its price, and a confirmation before paying.
class ConsumableBoost : public Component {
 public:
  using Type = ConsumableType;

  static void Describe(Schema<ConsumableBoost>& schema);

  void OnEnable() override;
  void OnStart() override;

  void Initialize();
  void UpdateUI();
  void ConfirmPurchase();
  void Purchase();

  /// Idle earnings of the skip's span; 0 for the other kinds.
  static double GetTimeSkipReward(Type type);
  static bool IsDailyCarModPurchased();
  static void SetDailyCarModPurchased();

 private:
  /// A CarMod card is priced by the day's pack.
  double Cost() const { return pack ? pack->price : data->cost; }
  /// False when nothing was granted, and so nothing is to be charged.
  bool Grant();

  Ref<ConsumableData> data;
  Ref<Text> costText;
  Ref<Text> title;
  Ref<Text> amountText;
  Ref<Image> icon;
  Ref<Button> button;
  /// The day's pack, drawn when a CarMod card starts.
  std::optional<DailyCustomizationPack> pack;
};

}  // namespace game
