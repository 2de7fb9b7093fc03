/*
 * Formats cash for labels and shows as many piles as a count reaches into.
 */
#include "tycoon/economy/cash_display.h"

#include "tycoon_ui/ui_controller.h"

namespace game {

std::string CashLabel(double amount) {
  return "<sprite=2>" + UIController::GetNumberAsString(amount);
}

void ShowCashPiles(std::span<const Ref<SceneObject>> piles, double count) {
  // The comparison is strict: 0 hides all piles, 2 shows two and 2.1 shows three.
  for (size_t i = 0; i < piles.size(); ++i) piles[i]->SetActive(count > static_cast<double>(i));
}

}  // namespace game
