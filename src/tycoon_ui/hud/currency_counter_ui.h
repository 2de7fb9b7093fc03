#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"

namespace game {

/// Shows one balance. It counts up to a gain, and shows a loss at once.
class CurrencyCounterUI : public Component {
 public:
  static void Describe(Schema<CurrencyCounterUI>& schema);

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  /// Takes the balance as the new target.
  void UpdateUI();

 private:
  void ShowNewLevel();
  void Redraw();

  CurrencyType type = CurrencyType::Cash;
  Ref<Text> valueText;
  Ref<Image> icon;
  Sprite cashNormal;
  Sprite cashMultiplied;
  float updateInterval = 0.1f;

  double targetValue = 0;
  double currentValue = 0;
  float updateIntervalCurrent = 0;
};

}  // namespace game
