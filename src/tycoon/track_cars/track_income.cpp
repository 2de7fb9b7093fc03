/*
 * Prices track work from the economy's offline profits, and pays it out: the amount appears as
 * text with `GetNumberAsString(cash, 1)`, then the player is credited.
 */
#include "tycoon/track_cars/track_income.h"

#include "framework/player/player_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

double TrackIncomeUnit() { return EconomyController::instance->GetOfflineProfits(60); }

void PayTrackIncome(double cash, Vec3 position) {
  UIController::instance->TextFX(
      "<sprite=2> <color=#3FFF5E>" + UIController::GetNumberAsString(cash, 1), position);
  PlayerController::instance->AddCurrency(CurrencyType::Cash, cash);
}

}  // namespace game
