/*
 * Runs the clock of one desk through a service. `ReserveDesk` makes it busy, `OnUpdate` counts
 * from then on, and `StartServing` sets the time needed and shows the bar. A full clock tells the
 * customer to end shopping, and `EndServing` frees the desk for the next one.
 */
#include "tycoon/departments/desk.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/world_bar.h"
#include "tycoon/customers/customer.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/figure_parameters.h"

namespace game {

void Desk::Describe(Schema<Desk>& schema) {
  schema.Required("waypoint", &Desk::waypoint);
  schema.Required("progressBar", &Desk::progressBar);
  schema.Required("animator", &Desk::animator);
  schema.Required("saleParticles", &Desk::saleParticles);
}

void Desk::OnEnable() {
  ListenWhileEnabled(Booster::OnBoosterEnabledEvent, &Desk::UpdateBoosters);
  ListenWhileEnabled(Booster::OnBoosterDisabledEvent, &Desk::UpdateBoosters);
  // A booster may have changed while the desk was disabled and heard no events.
  UpdateBoosters();
}

void Desk::UpdateBoosters() {
  const Ref<GarageController> garage = GarageController::instance;
  // While no garage exists the desk works at normal speed.
  serviceTimeBoosted = garage && garage->GetBooster(BoosterType::FastService).active;
}

void Desk::OnUpdate() {
  if (!IsBusy()) return;
  // A boosted desk fills its clock in a single frame.
  serviceTime = serviceTimeBoosted ? serviceTimeMax : serviceTime + Time::Delta();
  progressBar->SetValue(serviceTime / serviceTimeMax);
  // A full clock with no customer set just waits, and the desk stays busy.
  if (serviceTime >= serviceTimeMax && currentCustomer) currentCustomer->EndShopping();
}

void Desk::StartServing(float seconds) {
  serviceTimeMax = seconds;
  ShowWorking(true);
}

void Desk::EndServing() {
  currentCustomer = nullptr;
  // Time is added to whatever is left here, so the next service needs it back at 0.
  serviceTime = 0;
  state = State::Idle;
  ShowWorking(false);
  saleParticles->Play();
}

void Desk::ShowWorking(bool working) {
  progressBar->Object().SetActive(working);
  progressBar->SetValue(0);
  animator->SetBool(figure_parameters::kWorking, working);
}

}  // namespace game
