/*
 * Fills a customer's list with one of four fixed shopping orders.
 */
#include "tycoon/customers/checklist.h"

#include <array>

namespace game {
namespace {

using enum DepartmentType;
using ShoppingOrder = std::array<DepartmentType, 6>;

// Each order names the same six departments once; Paintjob is in none.
constexpr std::array kShoppingOrders{
    ShoppingOrder{Refueling, Tires, Engines, Steering, Tuning, Suspension},
    ShoppingOrder{Engines, Tires, Suspension, Tuning, Refueling, Steering},
    ShoppingOrder{Suspension, Steering, Refueling, Tires, Engines, Tuning},
    ShoppingOrder{Tuning, Tires, Refueling, Steering, Suspension, Engines},
};

}  // namespace

void Checklist::Generate() {
  const ShoppingOrder& order = Random::Shared().Pick(kShoppingOrders);
  // A second call would add six more entries, not replace these.
  items.insert(items.end(), order.begin(), order.end());
}

}  // namespace game
