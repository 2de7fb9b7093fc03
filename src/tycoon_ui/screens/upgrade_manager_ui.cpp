/*
 * Shows the manager's level, capacity, price and progress, advice on the economy's balance, and
 * the state of the super manager. UpdateUI takes the manager from the level settings, fills the
 * labels and then runs two narrower steps. Sales, watched ads and upgrades lead to that full
 * redraw, while a currency change runs just the affordability step on the manager kept from the
 * last one.
 */
#include "tycoon_ui/screens/upgrade_manager_ui.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "services/ads/ads_controller.h"
#include "services/shop/iap_controller.h"
#include "tycoon/economy/economy.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

namespace general = ScriptLocalization::General;
namespace advice = ScriptLocalization::PopUp_ManagerUpgrade;

std::string Upper(std::string_view text) { return engine::unicode::ToUpper(text); }

// A balance below 0.5 means that the manager lags behind, and one of 2 or more that he is ahead.
// The lower limit itself still counts as balanced, the upper one does not: 0.5 and 1.9 are
// balanced, 2 is not. The balanced text gets no colour.
std::string AdviceFor(float balance) {
  if (balance < 0.5f) return "<color=#fe6>" + advice::ManagerUnderLeveled();
  if (balance >= 2) return "<color=#33ff33>" + advice::ManagerOverLeveled();
  return advice::ManagerBalanced();
}

// Skips a missing object, because the super manager's objects are optional in the schema.
void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UpgradeManagerUI::Describe(Schema<UpgradeManagerUI>& schema) {
  schema.Required("levelText", &UpgradeManagerUI::levelText);
  schema.Field("upgradeButton", &UpgradeManagerUI::upgradeButton);
  schema.Required("title", &UpgradeManagerUI::title);
  schema.Required("subtitle", &UpgradeManagerUI::subtitle);
  schema.Required("productStats", &UpgradeManagerUI::productStats);
  schema.Required("economyAdviceText", &UpgradeManagerUI::economyAdviceText);
  schema.Required("activityLabel", &UpgradeManagerUI::activityLabel);
  schema.Required("progress", &UpgradeManagerUI::progress);
  schema.Field("managerTitle", &UpgradeManagerUI::managerTitle);
  schema.Field("superManagerIAPButton", &UpgradeManagerUI::superManagerIAPButton);
  schema.Field("superManagerAdButton", &UpgradeManagerUI::superManagerAdButton);
  schema.Field("superManagerAdButtonText", &UpgradeManagerUI::superManagerAdButtonText);
  schema.Field("superManagerAdButtonText2", &UpgradeManagerUI::superManagerAdButtonText2);
  schema.Field("superManagerAdButtonFreeText", &UpgradeManagerUI::superManagerAdButtonFreeText);
  schema.Action("UpdateUI", &UpgradeManagerUI::UpdateUI);
  schema.Action("Upgrade", &UpgradeManagerUI::Upgrade);
}

void UpgradeManagerUI::OnEnable() {
  ListenWhileEnabled(IAPController::OnIAPSale, &UpgradeManagerUI::UpdateUI);
  ListenWhileEnabled(AdsController::OnAdWatchedEvent, &UpgradeManagerUI::UpdateUI);
  // Cash can change often, so this event restyles the button without redrawing the rest.
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &UpgradeManagerUI::ShowAffordable);
}

void UpgradeManagerUI::OnStart() { UpdateUI(); }

void UpgradeManagerUI::UpdateUI() {
  // Without level settings nothing is drawn and the manager kept from before stays as it was.
  if (!LevelSettings::instance) return;
  currentManager = LevelSettings::instance->manager;
  const DepartmentManager& manager = *currentManager;
  subtitle->SetText(fmt::format("{} {}", general::Level(), manager.level));
  productStats->SetText(fmt::format("{}: <sprite=2><color=#33ff33>{}</color>", general::Capacity(),
                                    UIController::GetNumberAsString(manager.cargoMax, 1)));
  economyAdviceText->SetText(AdviceFor(EconomyController::instance->economyBalance));
  // The price is worked out from the present level, so it is the cost of the step to the next one.
  levelText->SetText(
      fmt::format("<sprite=2>{}<br><size=50%>{}</size>",
                  UIController::GetNumberAsString(Economy::GetManagerUpgradeCost(manager.level), 1),
                  Upper(general::UPGRADE())));
  // A value of 0 is not taken for a milestone reached, which keeps MAX off the bar in that case.
  const int next = manager.GetNextMilestone();
  // From the last milestone on the bar stays full, with no figure left to reach.
  progress->valueTextOverride = next > 0 && manager.level >= next ? Upper(general::MAX()) : "";
  // The bar runs between two milestones and not from zero. With bounds of 10 and 25, level 16 is 6
  // levels into a stretch of 15.
  progress->Setup(manager.GetMilestoneLevel(manager.level), next, manager.level);
  progress->SetValue(manager.level);
  ShowSuperManager();
  ShowAffordable();
}

void UpgradeManagerUI::ShowAffordable() {
  // A currency event may come before the first full redraw has found a manager, and the button
  // itself is optional.
  if (!upgradeButton || !currentManager) return;
  const double cost = Economy::GetManagerUpgradeCost(currentManager->level);
  // Cash equal to the price is enough. The result changes the button's style and leaves it open to
  // taps.
  const bool affordable = PlayerController::instance->GetCurrency(CurrencyType::Cash) >= cost;
  upgradeButton->SetStyle(affordable ? engine::ButtonStyle::Green : engine::ButtonStyle::Grey);
}

void UpgradeManagerUI::ShowSuperManager() {
  // One flag decides the title, the activity label and both offers, so they agree with each other.
  // The offers to activate him disappear while he is active.
  const bool active = GarageController::instance->SuperManagerActive();
  title->SetText(Upper(active ? ScriptLocalization::SuperManager() : general::Manager()));
  activityLabel->SetText(fmt::format("<color=#faa>{}</color>",
                                     Upper(active ? general::Active() : general::Inactive())));
  SetActive(superManagerIAPButton, !active);
  SetActive(superManagerAdButton, !active);
  if (managerTitle) managerTitle->SetText(Upper(ScriptLocalization::SuperManager()));
  // The story's mission hands the first one out for free.
  const Ref<MissionData> mission =
      MissionController::instance ? MissionController::instance->ActiveMissionData() : nullptr;
  // Without a mission controller the mission is null and the ad button's captions are left alone.
  // During this mission the free caption takes the place of the two others.
  if (mission && mission->type == MissionType::ActivateSuperManager) {
    SetActive(superManagerAdButtonText, false);
    SetActive(superManagerAdButtonText2, false);
    SetActive(superManagerAdButtonFreeText, true);
  }
}

void UpgradeManagerUI::Upgrade() {
  // The result of the purchase is not looked at; the redraw shows whatever level the manager then
  // has.
  GarageController::UpgradeManager();
  UpdateUI();
}

}  // namespace game
