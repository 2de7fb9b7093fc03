/*
 * Hands the open shop's supervisor type to the card and redraws the card after a change. On start
 * the type is set before the card is initialised, and nothing is set up when no shop is open. A
 * new supervisor or a level gained goes to the card first and is drawn afterwards.
 */
#include "tycoon_ui/screens/supervisor_ui.h"

#include "engine/content/schema.h"
#include "tycoon/departments/department.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/staff/supervisor_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/screens/supervisor_card.h"
#include "tycoon_ui/screens/upgrade_department_ui.h"

namespace game {

void SupervisorUI::Describe(Schema<SupervisorUI>& schema) {
  schema.Required("supervisorCard", &SupervisorUI::supervisorCard);
  schema.Field("upgradeDepartmentUI", &SupervisorUI::upgradeDepartmentUI);
  schema.Field("supervisorSelectMenu", &SupervisorUI::supervisorSelectMenu);
  schema.Action("UpdateUI", &SupervisorUI::UpdateUI);
  schema.Action("LevelUp", &SupervisorUI::LevelUp);
  schema.Action("ShowSelectMenu", &SupervisorUI::ShowSelectMenu);
  schema.Action("HideSelectMenu", &SupervisorUI::HideSelectMenu);
}

void SupervisorUI::OnStart() {
  HideSelectMenu();
  // The screen serves every shop: the card takes the kind of the one that is open.
  if (const Ref<Department> shop = GarageController::instance->currentDepartment) {
    supervisorCard->supervisorType = shop->supervisorType;
    supervisorCard->Initialize();
  }
}

void SupervisorUI::SetSupervisor(const Supervisor& supervisor) {
  log::Info("Setting supervisor: {}", supervisor.data ? supervisor.data->title : "");
  // The card takes the supervisor without a redraw, so the redraw has to follow here. The shop's
  // screen is optional and is redrawn last.
  supervisorCard->SetSupervisor(supervisor);
  supervisorCard->UpdateUI();
  if (upgradeDepartmentUI) upgradeDepartmentUI->UpdateUI();
}

void SupervisorUI::LevelUp() {
  supervisorCard->LevelUp();
  supervisorCard->UpdateUI();
}

void SupervisorUI::UpdateUI() { supervisorCard->UpdateUI(); }

void SupervisorUI::ShowSelectMenu() {
  // League level 0 keeps the menu closed and level 1 opens it. A screen without a menu does not
  // ask the league controller.
  if (supervisorSelectMenu && LeagueController::Instance->GetCurrentLeagueLevel() > 0) {
    supervisorSelectMenu->SetActive(true);
  }
}

void SupervisorUI::HideSelectMenu() {
  if (supervisorSelectMenu) supervisorSelectMenu->SetActive(false);
}

}  // namespace game
