#pragma once

#include "framework/engine_names.h"

namespace game {

class LeagueData;

/// Tells whether the manager or the shops hold the city back.
class EconomyBalanceUI : public Component {
 public:
  static void Describe(Schema<EconomyBalanceUI>& schema);

  void OnEnable() override;

  void UpdateUI();

 private:
  Ref<Slider> balanceBar;
  Ref<Text> balanceValue;
  Ref<Text> balanceText;
};

/// The sign over the garage, which belongs to the league being played.
class GarageSignUI : public Component {
 public:
  static void Describe(Schema<GarageSignUI>& schema);

  void OnEnable() override;

  void UpdateUI();

 private:
  Ref<LeagueData> league;
};

}  // namespace game
