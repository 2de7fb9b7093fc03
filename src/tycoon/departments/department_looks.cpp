/*
 * Draws a shop's state in the scene: locked or built, its sign, cash, desks, decorations and
 * upgrade arrows. Levels and money are only read here. `SetEconomyValues` refreshes the
 * decorations and arrows itself, while `SetCash` and a hire go through `UpdateUI`.
 */
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_text.h"
#include "framework/player/player_controller.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/desk.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/departments/purchaseable.h"
#include "tycoon/economy/cash_display.h"

namespace game {

void Department::ShowClosed() {
  purchaseable->Show();
  unlockedShop->SetActive(false);
  lockedShop->SetActive(true);
}

// Each call places another building, so it belongs to the change from closed to open and not to a
// refresh.
void Department::ShowOpen() {
  purchaseable->Hide();
  if (lockedShopInstance) lockedShopInstance->Destroy();
  Instantiate(buildings.at(static_cast<size_t>(type)), spawnPoint);
  unlockedShop->SetActive(true);
  lockedShop->SetActive(false);
}

void Department::ShowSign() {
  icon->SetSprite(data->icon);
  if (titleText) titleText->SetText(data->localizedTitle.Text());
}

void Department::UpdateUI() {
  cash->SetText(CashLabel(cashier));
  // Desks are staffed in list order: with 2 employees, desks 0 and 1 show and the others are
  // hidden.
  for (int i = 0; i < std::ssize(desks); ++i) desks[i]->Object().SetActive(i < employeeCount);
  // Piles count sales, not cash: 250 in the cashier at a product value of 100 is 2.5, which shows
  // three piles.
  ShowCashPiles(cargoObjects, static_cast<float>(cashier / productValue));
}

void Department::SetVisualUpgrades() {
  const int milestone = GetProductQualityMilestone();
  for (const Ref<SceneObject>& decoration : visualUpgradeContainer->Children()) {
    if (const auto needed = engine::ParseInt(decoration->Name())) {
      // Decorations add up: at milestone 3 the children named 1, 2 and 3 all show.
      decoration->SetActive(milestone >= *needed);
    } else {
      log::Error("The decoration {} is not named by a milestone", decoration->Path());
    }
  }
}

void Department::UpdateUpgradeArrows() {
  const double balance = PlayerController::instance->GetCurrency(CurrencyType::Cash);
  const std::array costs{upgradeProductValueCost, upgradeProductValueCost10,
                         upgradeProductValueCost25};
  for (size_t i = 0; i < costs.size(); ++i) upgradeArrows[i]->SetEnabled(costs[i] <= balance);
}

}  // namespace game
