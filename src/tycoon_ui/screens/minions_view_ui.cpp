/*
 * Lists the current shop's minions and sells their upgrades. MinionsViewUI builds one row per
 * minion at start, giving each the shop and an index rather than a copy. A row redraws itself on
 * currency changes, and its button leads to UpgradeMiniMechanic, which pays, raises the level in
 * the shop's own list and redraws.
 */
#include "tycoon_ui/screens/minions_view_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/economy.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

double Cash() { return PlayerController::instance->GetCurrency(CurrencyType::Cash); }

}  // namespace

void MinionsViewUI::Describe(Schema<MinionsViewUI>& schema) {
  schema.Required("minionContainer", &MinionsViewUI::minionContainer);
  schema.Required("itemTemplate", &MinionsViewUI::itemTemplate);
}

void MinionsViewUI::OnStart() {
  _department = GarageController::instance->currentDepartment;
  // Cleared before the shop is checked, so that without a shop the list is empty instead of
  // showing old children.
  minionContainer->DestroyChildren();
  if (!_department) return;
  for (int i = 0; i < std::ssize(_department->miniMechanics); ++i) {
    const Ref<MiniMechanicItemUI> row = Instantiate(itemTemplate, minionContainer);
    // The shop has to be set first, because UpdateUI returns at once without one.
    row->SetMinion(_department, i);
    row->UpdateUI();
  }
}

void MiniMechanicItemUI::Describe(Schema<MiniMechanicItemUI>& schema) {
  schema.Field("icon", &MiniMechanicItemUI::icon);
  schema.Field("levelContainer", &MiniMechanicItemUI::levelContainer);
  schema.Required("level", &MiniMechanicItemUI::level);
  schema.Required("title", &MiniMechanicItemUI::title);
  schema.Required("effect", &MiniMechanicItemUI::effect);
  schema.Required("lockedLayer", &MiniMechanicItemUI::lockedLayer);
  schema.Required("upgradeButton", &MiniMechanicItemUI::upgradeButton);
  schema.Required("upgradeButtonText", &MiniMechanicItemUI::upgradeButtonText);
  schema.Readout("activated", &MiniMechanicItemUI::activated);
  schema.Action("UpgradeMiniMechanic", &MiniMechanicItemUI::UpgradeMiniMechanic);
}

void MiniMechanicItemUI::OnEnable() {
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &MiniMechanicItemUI::UpdateUI);
}

void MiniMechanicItemUI::SetMinion(Ref<Department> shop, int index) {
  department = shop;
  minionIndex = index;
}

// Returns a reference into the shop's list, so an upgrade made through it changes the shop's
// minion itself. An index out of range throws.
MiniMechanic& MiniMechanicItemUI::Minion() const {
  return department->miniMechanics.at(minionIndex);
}

double MiniMechanicItemUI::Cost() const {
  return Economy::GetMinionUpgradeCost(department->employeeHireCostBase, Minion().level);
}

void MiniMechanicItemUI::UpdateUI() {
  // The row listens for currency changes as soon as it is enabled, which can be before SetMinion
  // has run.
  if (!department) return;
  const MiniMechanic& minion = Minion();
  // Minions open in order of id: with minionsUnlocked at 2, ids up to 2 are open and id 3 stays
  // locked. Nothing here sets activated back to false, so a row once opened stays open.
  if (department->minionsUnlocked >= minion.data->id) {
    activated = true;
    lockedLayer->SetActive(false);
  }
  if (icon) icon->sprite = minion.data->icon;
  title->SetText(minion.data->titleLocalized.Text());
  effect->SetText(minion.data->effectLocalized.Text());
  level->SetText(fmt::format("+{}%", minion.level));
  const double cost = Cost();
  const bool atMax = minion.level >= MiniMechanic::maxLevel;
  // Relies on activated having been brought up to date above, so a minion unlocked in this very
  // call can be bought at once.
  upgradeButton->SetInteractable(Cash() >= cost && !atMax && activated);
  upgradeButtonText->SetText(atMax ? ScriptLocalization::General::MAX()
                                   : "<sprite=2>" + UIController::GetNumberAsString(cost, 1));
}

void MiniMechanicItemUI::UpgradeMiniMechanic() {
  // The button may lag behind the wallet, the lock and the maximum: each is checked again here.
  if (!activated || Minion().level >= MiniMechanic::maxLevel) return;
  // The cost is worked out from the level before the upgrade. If the payment is refused, the level
  // stays as it was.
  if (!PlayerController::instance->UseCurrency(CurrencyType::Cash, Cost())) return;
  Minion().Upgrade();
  // The level text, the price and the maximum all depend on the new level, so the row is drawn
  // again after it has changed.
  UpdateUI();
}

}  // namespace game
