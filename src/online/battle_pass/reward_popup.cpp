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
}

void RewardPopup::Open(Callback onClose) {
  Popup::Open(std::move(onClose));
  reward->Object().SetActive(true);
  reward->Fit();
}

void RewardPopup::Close(Callback callback) {
  if (!IsOpen()) return;
  Popup::Close(std::move(callback));
  reward->Object().SetActive(false);
  if (!tabView || !dynamic_cast<const VehicleDefinition*>(reward->reward().asset.Get())) return;
  if (TabView::Tab* garage = tabView->GetTab(kGarageTab)) garage->tabBarButton->ShowNotice();
}

}  // namespace game
