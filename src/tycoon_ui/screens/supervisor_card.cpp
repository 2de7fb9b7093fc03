/*
 * Shows a supervisor with its boosters and lets the player buy or upgrade it with prestige points.
 * Initialize loads the supervisor in Assign mode, or keeps the one given by SetSupervisor, and
 * then draws the card. UpdateUI handles the league lock and the texts, and leaves the choice of
 * button to ShowButtons. Level 0 means not yet bought: Unlock takes the supervisor from there, and
 * AttemptLevelUp raises it up to its maximum.
 */
#include "tycoon_ui/screens/supervisor_card.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon/staff/supervisor_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr auto kPrestige = CurrencyType::PrestigePoints;

double PrestigePoints() { return PlayerController::instance->GetCurrency(kPrestige); }

/// Whole percent, an exact half going to the even neighbour.
std::string Percent(double effect) {
  // With the usual rounding mode, 0.125 gives 12.5 and shows 12, while 0.375 gives 37.5 and shows
  // 38.
  return ToText(std::nearbyint(static_cast<float>(effect) * 100.0f));
}

}  // namespace

void SupervisorCard::Describe(Schema<SupervisorCard>& schema) {
  schema.Field("supervisorType", &SupervisorCard::supervisorType);
  schema.Field("mode", &SupervisorCard::mode);
  schema.Required("icon", &SupervisorCard::icon);
  schema.Required("title", &SupervisorCard::title);
  schema.Required("effects", &SupervisorCard::effects);
  schema.Field("buyButton", &SupervisorCard::buyButton);
  schema.Field("buyButtonText", &SupervisorCard::buyButtonText);
  schema.Field("upgradebutton", &SupervisorCard::upgradebutton);
  schema.Field("upgradeButtonText", &SupervisorCard::upgradeButtonText);
  schema.Action("Unlock", &SupervisorCard::Unlock);
  schema.Action("AttemptLevelUp", &SupervisorCard::AttemptLevelUp);
  schema.Action("LevelUp", &SupervisorCard::LevelUp);
  schema.Action("UpdateUI", &SupervisorCard::UpdateUI);
  schema.Action("Action", &SupervisorCard::Action);
}

void SupervisorCard::OnEnable() { Initialize(); }

void SupervisorCard::Initialize() {
  // Only Assign mode picks the supervisor from the card's own type. In another mode a load here
  // would replace the one set from outside.
  if (mode == Mode::Assign) supervisor.LoadByType(supervisorType);
  supervisor.Initialize();
  UpdateUI();
}

// Stores a copy and does not redraw, so the card shows the new supervisor only after UpdateUI or
// the next enabling.
void SupervisorCard::SetSupervisor(const Supervisor& value) {
  supervisor = value;
  supervisor.Initialize();
}

double SupervisorCard::GetUpgradeCost() const {
  // Grows in a straight line with the level: a buyCost of 100 and 50 per level make 250 at level
  // 3. At level 0 it equals the buying price.
  return supervisor.data->buyCost + supervisor.data->upgradeCostPerLevel * supervisor.currentLevel;
}

void SupervisorCard::UpdateUI() {
  // Without data there is nothing to draw, and the card keeps what it showed before.
  if (!supervisor.data) return;
  const SupervisorData& design = *supervisor.data;
  icon->sprite = design.icon;
  // League level 0 locks every card, bought or not, so this comes before any level or booster is
  // looked at.
  if (LeagueController::Instance->GetCurrentLeagueLevel() <= 0) {
    title->SetText("");
    effects->SetText("Unlocks at Silver League level");
    if (buyButton) buyButton->SetActive(false);
    if (upgradebutton) upgradebutton->SetActive(false);
    // With no button to offer, the line takes the button's room rather than breaking in two.
    if (buyButton && buyButton->Parent()) buyButton->Parent()->SetActive(false);
    return;
  }
  // A supervisor of type None stands for an empty slot, so its title goes without a level.
  title->SetText(design.type == SupervisorType::None
                     ? design.title
                     : fmt::format("{} <size=60%>LVL {}", design.title, supervisor.currentLevel));
  std::string text;
  for (const PermaBooster& booster : supervisor.boosters) {
    // One that is not bought yet shows what its first level gives.
    const double effect = booster.GetEffect(booster.currentLevel > 0 ? 0 : 1);
    text += fmt::format("{}: {}%<br>", booster.data->title, Percent(effect));
  }
  effects->SetText(supervisor.boosters.empty() ? "Tap to assign a Supervisor" : text);
  ShowButtons();
}

void SupervisorCard::ShowButtons() {
  const bool assign = mode == Mode::Assign;
  const bool bought = supervisor.currentLevel > 0;
  // Undoes the hiding done while the league was too low; otherwise the buttons would stay out of
  // sight after promotion.
  if (buyButton && buyButton->Parent()) buyButton->Parent()->SetActive(true);
  // This and the buy button below exclude each other: in Assign mode one of them is shown
  // depending on the level, and in other modes neither.
  if (upgradebutton) upgradebutton->SetActive(assign && bought);
  if (upgradeButtonText && assign && bought) {
    upgradeButtonText->SetText(fmt::format("<sprite=0>{}<br><size=70%>UPGRADE",
                                           UIController::GetNumberAsString(GetUpgradeCost(), 1)));
  }
  if (buyButton) buyButton->SetActive(assign && !bought);
  if (buyButtonText && assign && !bought) {
    buyButtonText->SetText("<sprite=0>" +
                           UIController::GetNumberAsString(supervisor.data->buyCost, 1));
  }
}

void SupervisorCard::Unlock() {
  namespace notification = ScriptLocalization::Notification;
  UIController& ui = *UIController::instance;
  const double price = supervisor.data->buyCost;
  // A second tap on a card that has just been bought buys nothing.
  if (supervisor.currentLevel > 0) return;
  // The balance is tested before the level goes up, because the payment comes last and its result
  // is not looked at.
  if (PrestigePoints() < price) return ui.Notify(notification::NotEnoughLeaguePoints());
  // Paying saves the game, so the level goes in first.
  LevelUp();
  PlayerController::instance->UseCurrency(kPrestige, price, {}, "Supervisor");
  ui.Notify(fmt::format("{} {}", supervisor.data->title, notification::HasBeenUnlocked()));
}

void SupervisorCard::AttemptLevelUp() {
  if (supervisor.currentLevel >= supervisor.data->maxLevel) return;
  // Must be read before the level rises, since the cost depends on it: in the example of 100 and
  // 50, level 3 pays 250, but reading it afterwards would charge 300.
  const double price = GetUpgradeCost();
  if (PrestigePoints() < price) {
    return UIController::instance->Notify(
        ScriptLocalization::Notification::NotEnoughLeaguePoints());
  }
  // Goes before the payment for the same reason as in Unlock: the save made on paying should
  // already hold the new level.
  supervisor.LevelUp();
  PlayerController::instance->UseCurrency(kPrestige, price, {}, "Supervisor");
}

// Charges nothing and checks neither balance nor maximum; Unlock does its own checks before
// calling it.
void SupervisorCard::LevelUp() {
  supervisor.LevelUp();
  UpdateUI();
}

}  // namespace game
