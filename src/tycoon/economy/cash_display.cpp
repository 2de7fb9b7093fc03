#include "tycoon/economy/cash_display.h"

namespace game {

// TODO(UIController): GetNumberAsString(amount, 1).
std::string CashLabel(double amount) { return "<sprite=2>" + FormatNumber(amount, "0.0"); }

void ShowCashPiles(std::span<const Ref<SceneObject>> piles, double count) {
  for (size_t i = 0; i < piles.size(); ++i) piles[i]->SetActive(count > static_cast<double>(i));
}

}  // namespace game
