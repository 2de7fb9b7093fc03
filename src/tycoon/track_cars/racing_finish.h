#pragma once

#include "framework/engine_names.h"

namespace game {

class CityCarRace;

/// The finish line. Every lap adds to a pile of cash, which a tap collects.
class RacingFinish : public Component {
 public:
  static void Describe(Schema<RacingFinish>& schema);

  void OnEnable() override;
  void OnStart() override;

  void FinishRace(const CityCarRace& car);
  void Touched();

  /// Not saved: it is lost with the scene.
  double CashStored() const { return cashStored; }

 private:
  void CalculateLapIncomeModifier();
  void UpdateUI();

  Ref<WorldText> cashText;
  Ref<ParticleSystem> cashEffect;
  Ref<SceneObject> cashPileContainer;

  std::vector<Ref<SceneObject>> cashPile;
  double cashStored = 0;
  int lapsWorthOfCash = 0;
  float _trackIncomeModifier = 1;
};

}  // namespace game
