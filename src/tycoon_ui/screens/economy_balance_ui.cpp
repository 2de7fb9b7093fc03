/*
 * Shows the economy balance as a percentage, a bar and a word of advice, and keeps the garage
 * sign's league current. The balance is redrawn on enabling and after each upgrade event, whereas
 * the sign waits for a level to load.
 */
#include "tycoon_ui/screens/economy_balance_ui.h"

#include <cmath>
#include <exception>

#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void EconomyBalanceUI::Describe(Schema<EconomyBalanceUI>& schema) {
  schema.Required("balanceBar", &EconomyBalanceUI::balanceBar);
  schema.Required("balanceValue", &EconomyBalanceUI::balanceValue);
  schema.Required("balanceText", &EconomyBalanceUI::balanceText);
}

void EconomyBalanceUI::OnEnable() {
  ListenWhileEnabled(EconomyController::OnUpgradeEvent, &EconomyBalanceUI::UpdateUI);
  UpdateUI();
}

void EconomyBalanceUI::UpdateUI() {
  if (!EconomyController::instance) return;
  try {
    const float balance = EconomyController::instance->economyBalance;
    // With no shop open there is nothing to weigh the manager against, and so no figure to give.
    balanceValue->SetText(std::isfinite(balance)
                              ? UIController::GetNumberAsString(balance * 100.0f, 0) + "%"
                              : std::string());
    // Moves the bar without raising its change event, since this is display and not player input.
    balanceBar->SetValueWithoutNotify(balance);
    // Compared as a double, the float nearest 0.8 lies just above 0.8 and counts as balanced,
    // while the one nearest 1.2 lies just above 1.2 and asks for departments. A NaN fails both
    // tests and reads as balanced.
    const double wide = balance;
    balanceText->SetText(wide < 0.8   ? "UPGRADE MANAGER"
                         : wide > 1.2 ? "UPGRADE DEPARTMENTS"
                                      : "PERFECT BALANCE!");
  } catch (const std::exception& failure) {
    // A failure ends this refresh with a warning, and widgets already set keep their new values.
    log::Warning("{}", failure.what());
  }
}

void GarageSignUI::Describe(Schema<GarageSignUI>& schema) {
  schema.Field("league", &GarageSignUI::league);
}

void GarageSignUI::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &GarageSignUI::UpdateUI);
}

void GarageSignUI::UpdateUI() { league = LeagueController::Instance->GetCurrentLeague().data; }

}  // namespace game
