/*
 * Shows a batch of rewards, the first in the fixed cell and the others in cells created for them.
 * ShowRewards fills the cells, Open makes them visible and fits their models, and Close hides or
 * destroys them and marks the garage tab if a vehicle was among them. The extra cells live in
 * shownMore from one ShowRewards until the next one or until Close.
 */
#include "online/battle_pass/reward_popup.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "online/battle_pass/battle_pass_reward.h"
#include "online/items/vehicle_definition.h"
#include "online/widgets/tab_button.h"
#include "online/widgets/tab_view.h"

namespace game {
namespace {

constexpr std::string_view kGarageTab = "Garage";

}  // namespace

void RewardPopup::Describe(Schema<RewardPopup>& schema) {
  schema.Extends<Popup>();
  schema.Required("title", &RewardPopup::title);
  schema.Required("reward", &RewardPopup::reward);
  schema.Field("tabView", &RewardPopup::tabView);
  schema.Field("moreRewards", &RewardPopup::moreRewards);
  schema.Field("moreRewardList", &RewardPopup::moreRewardList);
  schema.Field("moreRewardPrefab", &RewardPopup::moreRewardPrefab);
}

// An empty list clears the extra cells but leaves the first cell as it was.
void RewardPopup::ShowRewards(const std::vector<BattleReward>& rewards) {
  ClearMoreRewards();
  if (rewards.empty()) return;
  reward->SetReward(rewards.front());
  // The list needs all three of these optional fields; without them only the first reward is
  // shown.
  if (!moreRewards || !moreRewardList || !moreRewardPrefab) return;
  // Three rewards give two extra cells; a single one gives none, and the area stays hidden.
  for (size_t index = 1; index < rewards.size(); ++index) {
    const Ref<BattlePassReward> cell = Instantiate(moreRewardPrefab, moreRewardList);
    cell->SetReward(rewards[index]);
    shownMore.push_back(cell);
  }
  moreRewards->SetActive(!shownMore.empty());
}

void RewardPopup::ClearMoreRewards() {
  // The exchange empties shownMore before any cell is destroyed, so the member never holds cells
  // that are on their way out.
  for (const Ref<BattlePassReward>& cell : std::exchange(shownMore, {})) {
    if (cell) cell->Object().Destroy();
  }
  if (moreRewards) moreRewards->SetActive(false);
}

void RewardPopup::Open(Callback onClose) {
  Popup::Open(std::move(onClose));
  reward->Object().SetActive(true);
  // SetReward has already fitted the models once, while the popup could still be closed; they are
  // fitted again now that it is open.
  reward->Fit();
  for (const Ref<BattlePassReward>& cell : shownMore) {
    if (cell) cell->Fit();
  }
}

void RewardPopup::Close(Callback callback) {
  if (!IsOpen()) return;
  const auto isVehicle = [](const BattlePassReward& cell) {
    return dynamic_cast<const VehicleDefinition*>(cell.reward().asset.Get()) != nullptr;
  };
  // Worked out before the cells are cleared, because ClearMoreRewards empties shownMore and the
  // answer would then miss vehicles among the extra rewards.
  const bool vehicle = isVehicle(*reward) || std::ranges::any_of(shownMore, [&](const auto& cell) {
                         return cell && isVehicle(*cell);
                       });
  Popup::Close(std::move(callback));
  reward->Object().SetActive(false);
  ClearMoreRewards();
  if (!tabView || !vehicle) return;
  if (TabView::Tab* garage = tabView->GetTab(kGarageTab)) garage->tabBarButton->ShowNotice();
}

}  // namespace game
