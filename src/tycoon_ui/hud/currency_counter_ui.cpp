#include "tycoon_ui/hud/currency_counter_ui.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr int kStepsFromZero = 20;

}  // namespace

void CurrencyCounterUI::Describe(Schema<CurrencyCounterUI>& schema) {
  schema.Required("currency", &CurrencyCounterUI::type);
  schema.Required("valueText", &CurrencyCounterUI::valueText);
  schema.Required("icon", &CurrencyCounterUI::icon);
  schema.Field("cashNormal", &CurrencyCounterUI::cashNormal);
  schema.Field("cashMultiplied", &CurrencyCounterUI::cashMultiplied);
  schema.Field("updateInterval", &CurrencyCounterUI::updateInterval);
  schema.Readout("shown", &CurrencyCounterUI::currentValue);
}

void CurrencyCounterUI::OnEnable() {
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &CurrencyCounterUI::UpdateUI);
  ListenWhileEnabled(GameController::OnLevelLoaded, &CurrencyCounterUI::ShowNewLevel);

  // It heard nothing while it was hidden.
  if (GameStateController::instance && SaveStore().initialized) {
    currentValue = PlayerController::instance->GetCurrency(type);
    UpdateUI();
  }
}

void CurrencyCounterUI::OnStart() { CallAfter(1, &CurrencyCounterUI::UpdateUI); }

void CurrencyCounterUI::OnUpdate() {
  updateIntervalCurrent += Time::Delta();
  if (updateIntervalCurrent < updateInterval || currentValue == targetValue) return;
  updateIntervalCurrent = 0;
  currentValue += targetValue / kStepsFromZero;
  Redraw();
}

// Another city keeps another purse: climbing to it from the last scene's figure would look like
// cash won or lost, so the counter starts at the new balance.
void CurrencyCounterUI::ShowNewLevel() {
  UpdateUI();
  currentValue = targetValue;
  Redraw();
}

void CurrencyCounterUI::UpdateUI() {
  targetValue = PlayerController::instance->GetCurrency(type);
  Redraw();
}

void CurrencyCounterUI::Redraw() {
  currentValue = std::min(currentValue, targetValue);
  // Gems only ever come whole, so their count climbs in whole gems.
  const double shown = type == CurrencyType::Gems ? std::floor(currentValue) : currentValue;
  valueText->SetText(UIController::GetNumberAsString(shown));
  if (type != CurrencyType::Cash) return;
  const bool doubled = SaveStore().GetDataBool(DataType::CashMultiplier, GameState::GlobalData);
  icon->sprite = doubled ? cashMultiplied : cashNormal;
}

}  // namespace game
