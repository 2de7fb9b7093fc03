/*
 * Paints one row of the booster store and passes its taps on to a `PermaBooster`. Enabling the row
 * loads the saved level and paints it; a tap buys through the view and paints again. Changes of
 * currency repaint the row too, because the button's colour depends on the balance.
 */
#include "tycoon/boosters/perma_booster_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {

void PermaBoosterUI::Describe(Schema<PermaBoosterUI>& schema) {
  schema.Required("boosterType", &PermaBoosterUI::type);
  schema.Required("title", &PermaBoosterUI::title);
  schema.Required("description", &PermaBoosterUI::description);
  schema.Required("progressText", &PermaBoosterUI::progressText);
  schema.Required("buttonText", &PermaBoosterUI::buttonText);
  schema.Required("levelText", &PermaBoosterUI::levelText);
  schema.Required("icon", &PermaBoosterUI::icon);
  schema.Required("progressBar", &PermaBoosterUI::progressBar);
  schema.Field("buyButton", &PermaBoosterUI::buyButton);
  schema.Action("LevelUp", &PermaBoosterUI::LevelUp);
}

void PermaBoosterUI::OnEnable() {
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &PermaBoosterUI::UpdateUI);
  // The view reads the saved level only when it loads, so loading on each enable picks up a level
  // that was saved elsewhere while the row was hidden.
  Initialize();
}

void PermaBoosterUI::Initialize() {
  // Loading comes first, as `UpdateUI` takes both the design and the level from the view.
  booster.LoadByType(type);
  UpdateUI();
}

void PermaBoosterUI::LevelUp() {
  booster.LevelUp();
  UpdateUI();
}

void PermaBoosterUI::UpdateUI() {
  const PermaBoosterData& design = *booster.data;
  const int level = booster.currentLevel;
  title->SetTerm(design.titleLocalized);
  description->SetTerm(design.descriptionLocalized);
  if (design.icon) icon->sprite = design.icon;

  progressText->Object().SetActive(level > 0);
  // The total bonus, not that of the next level: 5 percent a level at level 3 reads "+15%". At
  // level 0 the text is hidden.
  progressText->SetText(fmt::format("+{}%", RoundToInt(design.boostPerLevel * level)));
  levelText->SetText(fmt::format("{} {}", ScriptLocalization::General::LVL(), level));
  progressBar->Setup(0, design.maxLevel, level);
  progressBar->UpdateUI();
  buttonText->SetText("<sprite=0> " + ToText(booster.GetUpgradeCost()));
  if (buyButton) {
    // At the top level the button is grey however much the player owns. A balance equal to the
    // cost counts as enough.
    const bool payable = level < design.maxLevel &&
                         PlayerController::instance->GetCurrency(design.costCurrencyType) >=
                             booster.GetUpgradeCost();
    buyButton->SetStyle(payable ? engine::ButtonStyle::Green : engine::ButtonStyle::Grey);
  }
}

}  // namespace game
