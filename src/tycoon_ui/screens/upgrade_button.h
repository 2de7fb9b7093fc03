#pragma once

#include "framework/engine_names.h"
#include "framework/save/data_type.h"

namespace game {

/// A button that buys one level of an economy parameter of the city.
class UpgradeButton : public Component {
 public:
  static void Describe(Schema<UpgradeButton>& schema);

  void OnEnable() override;

  void Initialize();
  void UpdateUI();
  void Upgrade();

 private:
  bool initialized = false;
  DataType type = DataType::GlobalInflow;
  Ref<Text> text;
  Ref<Text> priceText;
  Ref<Text> valueText;
};

/// A building's price in the world, which asks before it upgrades.
class UnitUpgradeButton : public Component {
 public:
  static void Describe(Schema<UnitUpgradeButton>& schema);

  void OnStart() override;

  void Touched();

 private:
  Ref<engine::WorldText> costText;
};

}  // namespace game
