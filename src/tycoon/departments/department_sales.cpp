/*
 * Books sales into the shop's cashier and picks desks for customers. Every change of the cashier
 * here goes through `SetCash`, which keeps the field, the unit's data and the labels in step.
 */
#include <ranges>

#include "framework/statistics/stat.h"
#include "services/audio/audio_controller.h"
#include "tycoon/customers/queue.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/desk.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/unit.h"
#include "tycoon_ui/missions/mission_controller.h"

namespace game {
namespace {

constexpr double kLeastSale = 1;
constexpr double kVipSaleFactor = 9;

}  // namespace

double Department::Sell(CustomerType customerType) {
  GarageController::DoSaleEvent();

  MissionController::instance->AddProgress(1, MissionType::SellProducts);
  RecordStat(CumulativeStat(DepartmentStatSubStatId::ItemsSold, 1));

  // The floor comes before the factors: a product value of 0.5 counts as 1, a VIP makes it 9, and
  // a cash booster of 0.2 makes it 10.8.
  double value = std::max(productValue, kLeastSale);
  if (customerType == CustomerType::VIP) value *= kVipSaleFactor;
  value *= 1 + GarageController::GetPermaBooster(PermaBoosterType::CashIncome).GetEffect();
  SetCash(cashier + value);
  return value;
}

void Department::SetCash(double amount) {
  cashier = amount;
  unit->SetData(Unit::DataType::Cash, cashier);
  UpdateUI();
}

Ref<Desk> Department::GetAvailableDesk() const {
  // Desks past the employee count have nobody to serve, the same cut that `UpdateUI` makes. The
  // clamp is there because `take` must not get a negative count.
  for (const Ref<Desk>& desk : desks | std::views::take(std::max(employeeCount, 0))) {
    if (!desk->IsBusy()) return desk;
  }
  return {};
}

void Department::ServeRandomDeskInstantly() {
  Ref<Desk> latest;
  for (const Ref<Desk>& desk : desks) {
    // The least time served marks the service that began last.
    if (desk->IsBusy() && (!latest || desk->serviceTime < latest->serviceTime)) latest = desk;
  }
  if (!latest) return;
  // Only the clock is filled; the desk's own `OnUpdate` then ends the customer's shopping.
  latest->serviceTime = latest->serviceTimeMax;
  AudioController::instance->PlaySFX(SFX::Fanfare2);
}

Ref<QueueSpot> Department::GetFirstOpenQueueSpot() const { return queue->GetFirstOpenSpot(); }

bool Department::IsQueueEmpty() const { return queue->IsQueueEmpty(); }

}  // namespace game
