/*
 * Publishes actions that a button can name and passes them to the UIController, with an optional
 * chest as its one piece of state.
 */
#include "tycoon_ui/widgets/ui_helper.h"

#include "engine/content/schema.h"
#include "tycoon_ui/inventory/chest_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void UIHelper::Describe(Schema<UIHelper>& schema) {
  // The controller is looked up when the action runs, so it need not exist while the schema is
  // described.
  schema.ActionWith<PopupType>(
      "OpenPopup", [](UIHelper&, PopupType type) { UIController::instance->Popup(type); });
  schema.Action("OpenCarView", [](UIHelper&) { UIController::instance->OpenCarView(); });
  schema.Action("OpenLeaderboardView",
                [](UIHelper&) { UIController::instance->OpenLeaderboardView(); });
  schema.Field("chestData", &UIHelper::chestData);
  schema.Action("ChestTest", &UIHelper::ChestTest);
}

void UIHelper::ChestTest() const {
  if (chestData) UIController::instance->RewardShowcase(chestData->GenerateShowcaseRewardData());
}

}  // namespace game
