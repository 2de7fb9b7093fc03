/*
 * Draws one upgrade row for a shop, its manager or the track. UpdateUI asks NextStep for the
 * price, level and lock threshold of the row's type, then passes the level to ShowTrackLevel and
 * the threshold to ShowLock before it sets the button and its label. It runs once at start and
 * again whenever currency, an upgrade or the track changes. The row only displays and never buys
 * anything itself.
 */
#include "tycoon_ui/screens/department_upgrade_item_ui.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/economy.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/screens/upgrade_button_ui.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using Type = DepartmentUpgradeType;

// Both thresholds are measured against the shop's productQualityLevel, not against the training
// level or the head count.
constexpr int kTrainingThreshold = 25;
constexpr int kHiringThreshold = 50;

// Relies on the track types standing next to each other in the enum, from TrackSpeed to
// GasConsumption. A type put between them would count as a track row too.
bool IsTrackRow(Type type) { return type >= Type::TrackSpeed && type <= Type::GasConsumption; }

// The values are used as fractions, since ShowTrackLevel multiplies them by 100: 0.25 is shown as
// 25 %. A type without a case gives 0.
float PercentPerLevel(Type type) {
  const LevelSettings& city = *LevelSettings::instance;
  switch (type) {
    case Type::TrackSpeed:
      return city.trackSpeedIncreasePercentage;
    case Type::LapIncome:
      return city.lapIncomeIncreasePercentage;
    case Type::CarSpawnRate:
      return city.carSpawnReductionPercentage;
    case Type::AccidentProbability:
      return city.accidentProbabilityDecreasePercentage;
    case Type::GasConsumption:
      return city.gasTankSizeIncreasePercentage;
    default:
      return 0;
  }
}

}  // namespace

void DepartmentUpgradeItemUI::Describe(Schema<DepartmentUpgradeItemUI>& schema) {
  schema.Field("upgradeButton", &DepartmentUpgradeItemUI::upgradeButton);
  schema.Required("button", &DepartmentUpgradeItemUI::button);
  schema.Field("upgradeButtonLabel", &DepartmentUpgradeItemUI::upgradeButtonLabel);
  schema.Field("upgradeType", &DepartmentUpgradeItemUI::type);
  schema.Field("department", &DepartmentUpgradeItemUI::department);
  schema.Field("unlockedLayer", &DepartmentUpgradeItemUI::unlockedLayer);
  schema.Field("lockedLayer", &DepartmentUpgradeItemUI::lockedLayer);
  schema.Field("lockedLayerText", &DepartmentUpgradeItemUI::lockedLayerText);
  schema.Field("effectIncreaseLabel", &DepartmentUpgradeItemUI::effectIncreaseLabel);
  schema.Field("levelProgressLabel", &DepartmentUpgradeItemUI::levelProgressLabel);
  schema.Field("progressBarFill", &DepartmentUpgradeItemUI::progressBarFill);
}

void DepartmentUpgradeItemUI::OnEnable() {
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &DepartmentUpgradeItemUI::UpdateUI);
  ListenWhileEnabled(EconomyController::OnUpgradeEvent, &DepartmentUpgradeItemUI::UpdateUI);
  ListenWhileEnabled(GarageController::OnTrackUpgraded, &DepartmentUpgradeItemUI::UpdateUI);
}

void DepartmentUpgradeItemUI::OnStart() { UpdateUI(); }

// Fields left out of a returned Step keep their defaults, so a row without a level reports 0 and a
// row without a lock reports threshold 0. The shop cases read department unchecked, so UpdateUI
// must have found one first.
DepartmentUpgradeItemUI::Step DepartmentUpgradeItemUI::NextStep() const {
  switch (type) {
    case Type::ProductValue:
      return {Economy::GetProductValueUpgradeCost(department->productQualityUpgradeBase,
                                                  department->productQualityLevel, department->C)};
    case Type::EmployeeTrainingLevel:
      return {
          Economy::GetEmployeeLevelUpgradeCost(department->D, department->employeeTrainingLevel), 0,
          kTrainingThreshold};
    case Type::EmployeeCount:
      return {
          Economy::GetEmployeeHireCost(department->employeeHireCostBase, department->employeeCount),
          0, kHiringThreshold};
    case Type::Manager:
      return {Economy::GetManagerUpgradeCost(LevelSettings::instance->manager->level)};
    default: {
      // Track levels live in the save data under the enum's name and the current game level, so
      // renaming an enum value would lose track of them. The price is for the level to come: at
      // level 3 the cost of 4 is asked for.
      const int level =
          SaveStore().GetDataInt(EnumName(type), GameController::instance->currentLevel);
      return {Economy::GetTrackUpgradeCost(level + 1), level};
    }
  }
}

void DepartmentUpgradeItemUI::UpdateUI() {
  if (!LevelSettings::instance) return;
  // A row with no shop assigned takes the garage's current one and keeps it for later updates. The
  // manager row needs none, as its level comes from LevelSettings.
  if (!department && type != Type::Manager)
    department = GarageController::instance->currentDepartment;
  // Track rows may go on without a shop because their level and price do not depend on one.
  if (!department && !IsTrackRow(type) && type != Type::Manager) return;

  const Step step = NextStep();
  if (IsTrackRow(type)) ShowTrackLevel(step.level);
  if (step.lockThreshold > 0) ShowLock(step.lockThreshold);

  // Only track rows fill in a level, so for the others this stays 0 and the maximum is never
  // reached.
  const bool atMax = step.level >= kTrackMaxLevel;
  const double cash = PlayerController::instance->GetCurrency(CurrencyType::Cash);
  // A negative price, such as the default -1, means there is nothing to buy and would otherwise
  // pass as affordable.
  button->SetInteractable(!atMax && step.price >= 0 && step.price <= cash);
  if (!upgradeButtonLabel) return;
  namespace general = ScriptLocalization::General;
  upgradeButtonLabel->SetText(atMax ? engine::unicode::ToUpper(general::MAX())
                                    : fmt::format("<sprite=2>{}<br><size=50%>{}</size>",
                                                  UIController::GetNumberAsString(step.price, 1),
                                                  engine::unicode::ToUpper(general::UPGRADE())));
}

void DepartmentUpgradeItemUI::ShowTrackLevel(int level) const {
  // The cast keeps this from being an integer division: level 3 fills 0.3 of the bar, where 3 / 10
  // in integers would give 0.
  if (progressBarFill) progressBarFill->fillAmount = static_cast<float>(level) / kTrackMaxLevel;
  if (levelProgressLabel) levelProgressLabel->SetText(fmt::format("{}/{}", level, kTrackMaxLevel));
  if (!effectIncreaseLabel) return;
  const float perLevel = PercentPerLevel(type);
  // At 0.25 per level, a row on level 3 shows +75 % now and +25 % for the next step. At the top
  // level the second figure is dropped.
  const std::string current = ToText(perLevel * static_cast<float>(level) * 100);
  const std::string next = ToText(perLevel * 100);
  effectIncreaseLabel->SetText(
      level < kTrackMaxLevel
          ? fmt::format("<sprite=7>+{} %(<color=#33ff11>+{} %</color>)", current, next)
          : fmt::format("<sprite=7>+{} %", current));
}

void DepartmentUpgradeItemUI::ShowLock(int threshold) const {
  if (lockedLayerText) lockedLayerText->SetText(std::to_string(threshold));
  // Needs a shop. Only the training and hiring rows have a threshold, and UpdateUI has already
  // returned if those have none.
  const bool unlocked = department->productQualityLevel >= threshold;
  if (unlockedLayer && unlockedLayer->IsActive() != unlocked) unlockedLayer->SetActive(unlocked);
  // The locked layer must be the opposite of unlocked, so being equal to it means it has to be
  // switched. Layers already in the right state are left alone.
  if (lockedLayer && lockedLayer->IsActive() == unlocked) lockedLayer->SetActive(!unlocked);
}

}  // namespace game
