/*
 * Walks the manager through a repeating round: to the departments in order, taking cash at each
 * until his cargo is full or no open one follows, then to the drop-off, where the cash becomes the
 * player's. OnUpdate advances the timer and calls NextMove, which lets Act take one step once the
 * pause is over and the agent has arrived. Each step sets `state`, and that picks the step after
 * it. Collect is a routine that lasts over several frames, and holds the other steps back through
 * `collecting`.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/world_text.h"
#include "framework/player/player_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/cash_display.h"
#include "tycoon/level/figure_parameters.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon/manager/manager_office.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kPickupSeconds = 1;

}  // namespace

void DepartmentManager::OnUpdate() {
  if (!initialized) return;
  animator->SetFloat(figure_parameters::kSpeed, Length(agent->Velocity()));
  commandTimer += Time::Delta();
  NextMove();
}

void DepartmentManager::NextMove() {
  if (collecting || commandTimer <= commandTimerThreshold) return;
  if (agent->RemainsAtLeast(actionThreshold)) return;
  Act();
  // While he collects, the timer stays above the threshold, so Collect need not wait out another
  // pause after StartCollecting, and its own call of NextMove can go straight on to
  // FinishCollecting. The other steps begin a new pause.
  if (state != State::Collecting) commandTimer = 0;
}

void DepartmentManager::Act() {
  switch (state) {
    case State::Idle:
      StartRound();
      break;
    case State::GoingToDepartment:
      StartCollecting();
      break;
    case State::Collecting:
      StartRoutine(Collect());
      break;
    case State::CollectingDone:
      FinishCollecting();
      break;
    case State::GoingToDropoff:
      Dropoff();
      break;
  }
}

void DepartmentManager::StartRound() {
  cashDropoffParticles->Stop();
  animator->SetBool(figure_parameters::kWorking, false);
  managerOffice->CloseVault();
  SearchForDepartment();
}

void DepartmentManager::SearchForDepartment() {
  targetDepartment = LevelSettings::instance->GetDepartment(departmentIndex);
  // The first missing or closed department ends the round, even if a later one is open.
  if (!targetDepartment || !targetDepartment->IsOpen()) {
    GoToDropoff();
    return;
  }
  ++departmentIndex;
  agent->SetDestination(targetDepartment->managerWaypoint->Position());
  state = State::GoingToDepartment;
}

void DepartmentManager::StartCollecting() {
  state = State::Collecting;
  cashCollectParticles->Play();
}

Routine DepartmentManager::Collect() {
  collecting = true;
  const double room = cargoMax - cargo;
  // With a capacity of 100, 60 on board and 70 in the cashier, `room` and `take` are both 40, and
  // the cargo is set to exactly 100.
  const double take = std::min(targetDepartment->cashier, room);
  if (take > 0) {
    targetDepartment->Pickup(take);
    // The sum may round to just under the capacity, and he would walk on for nothing.
    SetCargo(take == room ? cargoMax : cargo + take);
    co_await Seconds(kPickupSeconds);
  }
  collecting = false;
  state = State::CollectingDone;
  NextMove();
}

void DepartmentManager::FinishCollecting() {
  cashCollectParticles->Stop();
  if (cargo >= cargoMax) {
    GoToDropoff();
  } else {
    SearchForDepartment();
  }
}

void DepartmentManager::GoToDropoff() {
  // A full load also sends the next round back to the first department, so later ones get a visit
  // only when the earlier ones leave room.
  departmentIndex = 0;
  agent->SetDestination(LevelSettings::instance->GetCheckoutDropoff()->Position());
  state = State::GoingToDropoff;
}

void DepartmentManager::Dropoff() {
  // Kept aside because SetCargo(0) clears `cargo` before the payment.
  const double amount = cargo;
  state = State::Idle;
  if (amount > 0) {
    managerOffice->OpenVault();
    UIController::instance->TextFX(
        "<sprite=2> <color=#3FFF5E>" + UIController::GetNumberAsString(amount),
        Object().Position());
    cashDropoffParticles->Play();
  }
  animator->SetBool(figure_parameters::kWorking, true);
  SetCargo(0);
  PlayerController::instance->AddCurrency(CurrencyType::Cash, amount);
}

void DepartmentManager::SetCargo(double amount) {
  cargo = amount;
  unit->SetData(Unit::DataType::Cash, cargo);
  SetVisualCargoLevel();
}

void DepartmentManager::SetVisualCargoLevel() {
  cargoText->SetText(cargo > 0 ? CashLabel(cargo) : "");
  ShowCashPiles(cargoObjects, cargo);
}

}  // namespace game
