/*
 * Runs the office's side of the manager's round and its upgrades. DepartmentManager opens the
 * vault when he delivers cash and closes it as his next round starts, while a tap brings up the
 * upgrade popup. Once a level has loaded, the saved purchase decides whether the finance manager
 * appears.
 */
#include "tycoon/manager/manager_office.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void ManagerOffice::Describe(Schema<ManagerOffice>& schema) {
  schema.Required("manager", &ManagerOffice::manager);
  schema.Required("title", &ManagerOffice::title);
  schema.Required("vaultDoorAnimator", &ManagerOffice::vaultDoorAnimator);
  schema.Required("financeManager", &ManagerOffice::financeManager);
  schema.Action("Touched", &ManagerOffice::Touched);
}

void ManagerOffice::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &ManagerOffice::ShowPurchases);
}

void ManagerOffice::ShowPurchases() {
  // The flag is read from the global data, so the purchase isn't tied to one level.
  if (SaveStore().GetDataBool(DataType::FinanceManagerActive, GameState::GlobalData)) {
    EnableFinanceManager();
  }
}

void ManagerOffice::Touched() { UIController::instance->Popup(PopupType::ManagerUpgrade); }

void ManagerOffice::UpdateUI() { title->SetText(ToText(manager->level)); }

void ManagerOffice::OpenVault() {
  vaultIsOpen = true;
  vaultDoorAnimator->Play("Open");
}

void ManagerOffice::CloseVault() {
  // A round may start with the vault shut, as the first one does or one after an empty-handed
  // return; the door then plays nothing.
  if (std::exchange(vaultIsOpen, false)) vaultDoorAnimator->Play("Close");
}

}  // namespace game
