/*
 * Turns a list of rewards over, one entry per tap. Initialize stores the list, Tapped either hides
 * the popup or starts Flip, and Flip hands over to ShowNextReward halfway through the turn. The
 * index starts at -1, so the first tap brings up entry 0. The tweening flag, set by a tap and
 * cleared when the second half turn ends, keeps two flips from overlapping.
 */
#include "tycoon_ui/rewards/reward_showcase.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "services/audio/audio_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr float kHalfFlipSeconds = 0.25f;

}  // namespace

void RewardShowcase::Describe(Schema<RewardShowcase>& schema) {
  schema.Required("imageReward", &RewardShowcase::imageReward);
  schema.Required("labelTitle", &RewardShowcase::labelTitle);
  schema.Required("labelRewardName", &RewardShowcase::labelRewardName);
  schema.Required("labelAmount", &RewardShowcase::labelAmount);
  schema.Action("Tapped", &RewardShowcase::Tapped);
  schema.Readout("index", &RewardShowcase::index);
}

void RewardShowcase::Initialize(std::vector<ShowcaseRewardData> showcaseRewardDatas) {
  rewards = std::move(showcaseRewardDatas);
  AudioController::instance->PlaySFX(SFX::Fanfare1);
}

void RewardShowcase::Tapped() {
  if (tweening) return;
  tweening = true;
  // With three rewards, index 1 still allows a flip to entry 2, while at index 2 the sum 2 + 1
  // reaches the size and the popup closes. An empty list closes on the first tap, since -1 + 1 >=
  // 0.
  if (index + 1 >= static_cast<int>(rewards.size())) {
    // Stays set, so that nothing more happens while the popup leaves.
    if (const Ref<UIPopup> popup = GetComponent<UIPopup>()) popup->Hide();
    return;
  }
  StartRoutine(Flip());
}

Routine RewardShowcase::Flip() {
  labelRewardName->SetText("");
  labelTitle->SetText("");
  labelAmount->SetText("");
  AudioController::instance->PlaySFX(SFX::Appear1);
  // At 90 degrees the picture stands edge-on, so its sprite can be swapped unseen before it turns
  // back.
  co_await tween::Rotate(Ref<SceneObject>(imageReward->Object()), {0, 90, 0}, kHalfFlipSeconds)
      .Unscaled();
  ShowNextReward();
}

void RewardShowcase::ShowNextReward() {
  // The index moves before the read, and at() throws past the end, so callers must check the bound
  // first as Tapped does.
  const ShowcaseRewardData& reward = rewards.at(static_cast<size_t>(++index));
  imageReward->sprite = reward.sprite;
  labelRewardName->SetText(engine::unicode::ToUpper(reward.name));
  if (reward.type == "DRIVER") {
    labelTitle->SetText(ScriptLocalization::General::NewDriver());
  } else if (reward.type == "CAR") {
    labelTitle->SetText(ScriptLocalization::General::NEW_CAR());
  } else {
    labelTitle->SetText("");
  }
  // An entry with neither name nor type has only its amount to show, which then takes the place of
  // the name.
  if (reward.name.empty() && reward.type.empty()) {
    labelAmount->SetText("");
    labelRewardName->SetText(UIController::GetNumberAsString(reward.amount, 1));
  } else {
    labelAmount->SetText(reward.amount > 0 ? "x" + ToText(reward.amount) : "");
  }
  // The callback may run after the popup is gone, so it holds a reference it can test.
  const Ref<RewardShowcase> self(this);
  tween::Rotate(Ref<SceneObject>(imageReward->Object()), {0, 0, 0}, kHalfFlipSeconds)
      .Unscaled()
      .OnComplete([self] {
        if (self) self->tweening = false;
      });
}

}  // namespace game
