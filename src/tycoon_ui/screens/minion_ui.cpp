/*
 * Draws a minion's badge in one of two forms. Until Activate is called, UpdateUI shows only the
 * required level; after that it lifts the lock and shows the minion's own level, coloured by
 * whether the next upgrade is affordable. Setters other than the icon's do not redraw, so UpdateUI
 * has to follow them.
 */
#include "tycoon_ui/screens/minion_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/economy.h"
#include "tycoon/staff/minion_data.h"

namespace game {

void MinionUI::Describe(Schema<MinionUI>& schema) {
  schema.Field("icon", &MinionUI::icon);
  schema.Required("levelContainer", &MinionUI::levelContainer);
  schema.Required("level", &MinionUI::level);
  schema.Required("lockedLayer", &MinionUI::lockedLayer);
  schema.Field("unavailableLevelup", &MinionUI::unavailableLevelup);
  schema.Field("availableLevelup", &MinionUI::availableLevelup);
  schema.Readout("activated", &MinionUI::activated);
}

void MinionUI::SetMinion(Ref<Department> shop, int index) {
  department = shop;
  minionIndex = index;
  if (icon) icon->sprite = Minion().data->icon;
}

// Looked up anew on each use, so no reference into the list is kept. A bad index throws, and
// SetMinion must have supplied a shop.
const MiniMechanic& MinionUI::Minion() const { return department->miniMechanics.at(minionIndex); }

void MinionUI::SetRequiredLevel(int _requiredLevel) {
  log::Info("Setting req level {}", _requiredLevel);
  requiredLevel = _requiredLevel;
}

void MinionUI::UpdateUI() {
  namespace general = ScriptLocalization::General;
  if (!activated) {
    level->SetText(fmt::format("{} {}", general::LVL(), requiredLevel));
    // Leaves before the shop is touched, so a locked badge can be drawn without one.
    return;
  }
  if (lockedLayer->IsActive()) lockedLayer->SetActive(false);
  const MiniMechanic& minion = Minion();
  const double cost = Economy::GetMinionUpgradeCost(department->employeeHireCostBase, minion.level);
  const bool affordable = PlayerController::instance->GetCurrency(CurrencyType::Cash) >= cost;
  // Cash equal to the cost already counts as affordable.
  levelContainer->color = affordable ? availableLevelup : unavailableLevelup;
  level->SetText(fmt::format("{} {}", general::LVL(), minion.level));
}

}  // namespace game
