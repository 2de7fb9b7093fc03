/*
 * Opens the popups that present rewards and hands the rewards to a component on each. The popup
 * comes first, since that component lives on it. When Popup refuses, for instance because one of
 * the same type is open, the caller gets an empty reference.
 */
#include "services/audio/audio_controller.h"
#include "tycoon_ui/inventory/reward.h"
#include "tycoon_ui/inventory/showcase_reward_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/rewards/reward_showcase.h"
#include "tycoon_ui/rewards/rewards_ui.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

Ref<UIPopup> UIController::RewardPopup(std::vector<Wrenchwolds::Reward> rewards,
                                       std::string_view title, std::string_view subtitle) {
  const Ref<UIPopup> popup = Popup(
      PopupType::RewardPopup, {.question = std::string(title), .subtitle = std::string(subtitle)});
  if (!popup) return {};
  if (const Ref<RewardsUI> list = popup->GetComponent<RewardsUI>()) {
    list->Add(std::move(rewards));
    list->Show();
  }
  // Reached only when the popup did open, so a refused one makes no sound.
  AudioController::instance->PlaySFX(SFX::Fanfare1);
  return popup;
}

Ref<UIPopup> UIController::RewardShowcase(std::vector<ShowcaseRewardData> rewards) {
  const Ref<UIPopup> popup = Popup(PopupType::RewardShowcase);
  if (!popup) return {};
  // The qualifier is needed: inside this class the bare name finds the method, not the type.
  if (const Ref<game::RewardShowcase> showcase = popup->GetComponent<game::RewardShowcase>()) {
    showcase->Initialize(std::move(rewards));
  }
  return popup;
}

}  // namespace game
