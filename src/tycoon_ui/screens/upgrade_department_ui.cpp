/*
 * Draws the current shop's figures, its three purchase buttons and its minions, and passes
 * purchases on to the garage. UpdateUI fetches the shop anew and checks it for null; the Show
 * methods dereference it without a check, so they must be reached through UpdateUI. A purchase, a
 * booster's level change and the closing of the minion popup end in the same full redraw.
 */
#include "tycoon_ui/screens/upgrade_department_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "tycoon/boosters/perma_booster.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/screens/minion_ui.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

namespace general = ScriptLocalization::General;

constexpr float kShineSeconds = 0.6f;

// Puts the price on the first line and the verb in capitals at half size below it. The three
// buttons share this layout.
std::string PriceText(double price, std::string_view verb) {
  return fmt::format("<sprite=2>{}<br><size=50%>{}</size>",
                     UIController::GetNumberAsString(price, 1), engine::unicode::ToUpper(verb));
}

std::string MaxText() { return engine::unicode::ToUpper(general::MAX()); }

// Gives the bar its range first and then its value, in the same order for the three bars.
void ShowBar(ProgressBarUI& bar, double min, double max, double current) {
  bar.Setup(min, max, current);
  bar.SetValue(current);
}

}  // namespace

void UpgradeDepartmentUI::Describe(Schema<UpgradeDepartmentUI>& schema) {
  schema.Required("productValueText", &UpgradeDepartmentUI::productValueText);
  schema.Required("employeeLevelText", &UpgradeDepartmentUI::employeeLevelText);
  schema.Required("employeeCountText", &UpgradeDepartmentUI::employeeCountText);
  schema.Required("title", &UpgradeDepartmentUI::title);
  schema.Required("subtitle", &UpgradeDepartmentUI::subtitle);
  schema.Required("productValueValue", &UpgradeDepartmentUI::productValueValue);
  schema.Required("employeeSpeedValue", &UpgradeDepartmentUI::employeeSpeedValue);
  schema.Required("employeeCountValue", &UpgradeDepartmentUI::employeeCountValue);
  schema.Required("progressStatus", &UpgradeDepartmentUI::progressStatus);
  schema.Required("progress", &UpgradeDepartmentUI::progress);
  schema.Required("progressTraining", &UpgradeDepartmentUI::progressTraining);
  schema.Required("progressHiring", &UpgradeDepartmentUI::progressHiring);
  schema.Required("icon", &UpgradeDepartmentUI::icon);
  schema.Required("minionContainer", &UpgradeDepartmentUI::minionContainer);
  schema.Required("minionTemplate", &UpgradeDepartmentUI::minionTemplate);
  schema.Required("minionsUnlockedLayer", &UpgradeDepartmentUI::minionsUnlockedLayer);
  schema.Required("minionsLockedLayer", &UpgradeDepartmentUI::minionsLockedLayer);
  schema.Field("progressBarEffect", &UpgradeDepartmentUI::progressBarEffect);
  schema.Action("UpdateUI", &UpgradeDepartmentUI::UpdateUI);
  schema.Action("UpgradeProductValue", &UpgradeDepartmentUI::UpgradeProductValue);
  schema.Action("UpgradeEmployeeLevel", &UpgradeDepartmentUI::UpgradeEmployeeLevel);
  schema.Action("UpgradeEmployeeCount", &UpgradeDepartmentUI::UpgradeEmployeeCount);
  schema.Action("OpenMinionView", &UpgradeDepartmentUI::OpenMinionView);
}

void UpgradeDepartmentUI::OnEnable() {
  // A supervisor bought on this screen changes the shop's figures, which the garage has repriced.
  ListenWhileEnabled(PermaBooster::OnLevelChanged, &UpgradeDepartmentUI::UpdateUI);
}

void UpgradeDepartmentUI::OnStart() { UpdateUI(); }

void UpgradeDepartmentUI::UpdateUI() {
  // Fetched on each redraw because the garage's current shop can change between two of them. With
  // no shop open the widgets keep what they last showed.
  currentDepartment = GarageController::instance->currentDepartment;
  if (!currentDepartment) return;
  ShowFigures();
  ShowButtons();
  ShowMinions();
}

void UpgradeDepartmentUI::ShowFigures() {
  const Department& shop = *currentDepartment;
  icon->sprite = shop.data->icon;
  title->SetText(shop.data->localizedTitle.Text());
  subtitle->SetText(fmt::format("{} {}", general::Level(), shop.productQualityLevel));
  productValueValue->SetText("<sprite=2> " + UIController::GetNumberAsString(shop.productValue, 1));
  // The service time is the seconds that one employee needs for one service, and it must not be
  // zero. At 4 seconds with 2 employees the result is 60 / 4 * 2 = 30 a minute.
  const float perMinute = 60 / shop.serviceTime * static_cast<float>(shop.employeeCount);
  employeeSpeedValue->SetText(fmt::format(
      "<sprite=23> {}/{}", UIController::GetNumberAsString(perMinute, 1), general::m()));
  employeeCountValue->SetText(fmt::format("<sprite=22> {}/3", shop.employeeCount));

  ShowMilestoneProgress();
  // Training and hiring are counted from 1, so a bar starts at 1 and not at 0. With a maximum of
  // 3, a count of 2 lies in the middle of the range.
  ShowBar(*progressTraining, 1, shop.employeeTrainingLevelMax, shop.employeeTrainingLevel);
  ShowBar(*progressHiring, 1, shop.employeeCountMax, shop.employeeCount);
}

void UpgradeDepartmentUI::ShowMilestoneProgress() {
  const Department& shop = *currentDepartment;
  // The test below relies on this value no longer running ahead of the level once the last
  // milestone is passed. At level 25 with 50 to come the bar is still filling; at level 50 with 50
  // still returned, the end is reached. A value of 0 does not count as reached.
  const int next = shop.GetNextProductQualityMilestone();
  // From the last milestone on there is none to come: the bar stays full and says so.
  const bool allReached = next > 0 && shop.productQualityLevel >= next;
  // Set before the bar is drawn, and on each redraw, so that one shop's MAX does not stay on the
  // bar of the next.
  progress->valueTextOverride = allReached ? MaxText() : std::string();
  ShowBar(*progress, shop.GetProductQualityMilestoneLevel(shop.productQualityLevel), next,
          shop.productQualityLevel);
  progressStatus->SetText(
      allReached ? general::AllMilestonesReached()
                 : fmt::format("{}: {}!", general::NextMilestone(), EnumName(shop.carStatType)));
}

// Compares each figure with its own maximum to choose between a price and MAX. The prices are read
// from the shop and not worked out here, so they have to be up to date before the redraw. Whether
// the player can afford them plays no part.
void UpgradeDepartmentUI::ShowButtons() {
  const Department& shop = *currentDepartment;
  productValueText->SetText(shop.productQualityLevel < shop.productQualityLevelMax
                                ? PriceText(shop.upgradeProductValueCost, general::UPGRADE())
                                : MaxText());
  employeeLevelText->SetText(
      shop.employeeTrainingLevel < shop.employeeTrainingLevelMax
          ? PriceText(shop.upgradeEmployeeTrainingLevelCost, general::TRAIN())
          : MaxText());
  employeeCountText->SetText(shop.employeeCount < shop.employeeCountMax
                                 ? PriceText(shop.upgradeEmployeeCountCost, general::HIRE())
                                 : MaxText());
}

void UpgradeDepartmentUI::ShowMinions() {
  const Department& shop = *currentDepartment;
  const bool unlocked = shop.minionsUnlocked > 0;
  minionsLockedLayer->SetActive(!unlocked);
  minionsUnlockedLayer->SetActive(unlocked);
  // The badges are built anew on each redraw, so the old ones must go first or they would pile up.
  minionContainer->DestroyChildren();
  for (int i = 0; i < std::ssize(shop.miniMechanics); ++i) {
    const MiniMechanic& minion = shop.miniMechanics[i];
    const Ref<MinionUI> badge = Instantiate(minionTemplate, minionContainer);
    // The badge is given the minion's position in the list, while the required level and the
    // unlock test go by the id in its data. The two numbers must not be swapped.
    badge->SetMinion(currentDepartment, i);
    badge->SetRequiredLevel(shop.GetMilestoneRequirementLevel(minion.data->id + 1));
    // With 2 minions unlocked, the one with id 2 is activated and the one with id 3 is not. This
    // comes before the badge's own redraw, which can then show the state.
    if (shop.minionsUnlocked >= minion.data->id) badge->Activate();
    badge->UpdateUI();
  }
}

void UpgradeDepartmentUI::UpgradeProductValue() {
  // The purchase stands first in the condition, so it is made even on a screen without the effect.
  // The shine runs after a successful purchase, and the redraw below follows in either case.
  if (GarageController::instance->UpgradeProductValue() && progressBarEffect) {
    tween::Value(progressBarEffect, 0.0f, 1.0f, kShineSeconds,
                 [](engine::Surface& surface, float shine) { surface.shine = shine; });
  }
  UpdateUI();
}

void UpgradeDepartmentUI::UpgradeEmployeeLevel() {
  GarageController::instance->UpgradeEmployeeLevel();
  UpdateUI();
}

void UpgradeDepartmentUI::UpgradeEmployeeCount() {
  GarageController::instance->UpgradeEmployeeCount();
  UpdateUI();
}

void UpgradeDepartmentUI::OpenMinionView() {
  const Ref<UIPopup> popup = UIController::instance->Popup(PopupType::MinionView);
  // Without a popup there is no event to listen to.
  if (!popup) return;
  // Listens while this screen is alive and not just while it is enabled, so the redraw still comes
  // if the screen was disabled under the popup.
  ListenWhileAlive(popup->OnPopupHideEvent, &UpgradeDepartmentUI::UpdateUI);
}

}  // namespace game
