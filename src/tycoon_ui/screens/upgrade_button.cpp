/*
 * Fills two kinds of upgrade button. The first shows the level, price and value of one economy
 * parameter once a level has loaded, and again after a purchase. The second shows a fixed price
 * and answers a touch with a question.
 */
#include "tycoon_ui/screens/upgrade_button.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void UpgradeButton::Describe(Schema<UpgradeButton>& schema) {
  schema.Field("type", &UpgradeButton::type);
  schema.Required("text", &UpgradeButton::text);
  schema.Required("priceText", &UpgradeButton::priceText);
  schema.Required("valueText", &UpgradeButton::valueText);
  schema.Action("Upgrade", &UpgradeButton::Upgrade);
}

void UpgradeButton::OnEnable() {
  // The first draw waits for this event because the saved level is looked up under the game's
  // current level.
  ListenWhileEnabled(GameController::OnLevelLoaded, &UpgradeButton::Initialize);
}

void UpgradeButton::Initialize() {
  UpdateUI();
  initialized = true;
}

void UpgradeButton::UpdateUI() {
  // The stored text goes to the label unconverted, with "0" as the fallback.
  const std::string level = SaveStore().GetData(type, GameController::instance->currentLevel, "0");
  text->SetText(fmt::format("{}<br>lvl.{}", EnumName(type), level));
  priceText->SetText(
      "$" + UIController::GetNumberAsString(EconomyController::GetUpgradeCost(type, 0), 1));
  valueText->SetText(EconomyController::GetEconomyValueAsString(type));
}

void UpgradeButton::Upgrade() {
  // Buys before the redraw, so the labels read the new level and price.
  EconomyController::UpgradeParameter(type);
  UpdateUI();
}

void UnitUpgradeButton::Describe(Schema<UnitUpgradeButton>& schema) {
  schema.Required("costText", &UnitUpgradeButton::costText);
  schema.Action("Touched", &UnitUpgradeButton::Touched);
}

void UnitUpgradeButton::OnStart() { costText->SetText("<sprite=0> 400k"); }

void UnitUpgradeButton::Touched() {
  UIController::instance->Popup(PopupType::YesNo, {.question = "Upgrade this building?"});
}

}  // namespace game
