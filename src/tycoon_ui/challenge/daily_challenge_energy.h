#pragma once

#include "framework/engine_names.h"

namespace game {

/// What entering the daily challenge costs. It does not grow back by itself: a new day's
/// challenge refills it, and so do gems.
class DailyChallengeEnergy : public Asset {
 public:
  static void Describe(Schema<DailyChallengeEnergy>& schema);

  /// The saved amount; five units on a first start.
  void LoadEnergy();
  /// False, changing nothing, when none is left.
  bool ReduceEnergy();
  void ResetEnergy();
  void RefillEnergyWithGems();

  int Amount() const { return energyAmount; }
  int MaxEnergy() const { return maxEnergy; }
  int RefillCost() const { return refillCost; }

  Event<> AmountUpdatedEvent;

 private:
  void Save() const;

  std::string energyName = "DailyChallengeEnergy";
  int energyAmount = 0;
  int maxEnergy = 5;
  int refillCost = 20;
};

/// The energy's amount, and a refill for gems when it has run out.
class DailyChallengeEnergyViewUI : public Component {
 public:
  static void Describe(Schema<DailyChallengeEnergyViewUI>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void UpdateUI();
  void RefillEnergy();

 private:
  Ref<DailyChallengeEnergy> energy;
  Ref<Text> myText;
  /// The refill button's label; the button is its parent.
  Ref<Text> refillButton;
};

}  // namespace game
