/*
 * Grants battle-pass experience together with the rewards of the levels it reaches, and lists a
 * visual for those that have one. `AddXP` raises `onOpen` and goes through `FadeIn`, which opens
 * the popup, starts the background fade and calls back at once, so `DoAddXP` does not wait for the
 * fade. `DoAddXP` gathers the rewards, passes them one by one to `AddReward`, then records the
 * claimed level and saves the profile. `Close` empties the list for the next opening.
 */
#include "online/rewards/reward_view.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "framework/util/arena_utils.h"
#include "online/battle_pass/battle_pass.h"
#include "online/rewards/reward_item.h"

namespace game {
namespace {

constexpr float kBackgroundFadeSeconds = 0.3f;
constexpr float kDelayPerReward = 0.5f;

}  // namespace

void RewardView::Describe(Schema<RewardView>& schema) {
  schema.Extends<Popup>();
  schema.Required("rewardList", &RewardView::rewardList);
  schema.Field("background", &RewardView::background);
  schema.Field("onOpen", &RewardView::onOpen);
  schema.Field("onClose", &RewardView::onClose);
  schema.ActionWith<int>(
      "AddXP", [](RewardView& view, int amount) { view.AddXP(PlayerProfile::local(), amount); });
}

void RewardView::OnCreate() {
  Popup::OnCreate();
  // Remembers the designed opacity before `FadeIn` first sets the alpha to 0; it is the value that
  // later fades return to.
  if (background) backgroundAlpha = background->color.a;
}

void RewardView::AddXP(PlayerProfile& profile, int amount) {
  onOpen.Raise();
  // `profile` is captured by reference, which relies on `FadeIn` running the callback before it
  // returns.
  FadeIn([self = Ref<RewardView>(this), &profile, amount] {
    if (self) self->DoAddXP(profile, amount);
  });
}

void RewardView::FadeIn(Callback callback) {
  Popup::Open();
  if (background) {
    // Stops an earlier fade that is still running, which would otherwise go on changing the same
    // alpha.
    tween::KillAll(background);
    background->color.a = 0;
    tween::Fade(background, backgroundAlpha, kBackgroundFadeSeconds);
  }
  callback();
}

void RewardView::DoAddXP(PlayerProfile& profile, int amount) {
  const Ref<BattlePass> pass = BattlePass::Current();
  // Without a current pass nothing is granted and nothing is saved.
  if (!pass) return;
  // The pass itself is the first reward, with the experience as its amount, so it takes the same
  // path as the level rewards.
  std::vector<BattleReward> rewards{{pass, amount}};
  const float held = pass->GetPlayerExperience(profile);
  if (amount > 0) {
    // Worked out from the experience held before the grant: if the sum comes to level 4.3, rewards
    // are requested up to level 4. A negative amount skips this step.
    const auto reached =
        static_cast<int>(std::floor(BattlePass::GetLevel(held + static_cast<float>(amount))));
    std::ranges::copy(pass->GetRewards(pass->GetLastClaimedLevel(profile), reached),
                      std::back_inserter(rewards));
  }
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Delays run 0, 0.5, 1.0 seconds and so on by place in the list.
    AddReward(profile, *rewards[i].asset, rewards[i].amount,
              static_cast<float>(i) * kDelayPerReward);
  }
  if (const Ref<BattlePassItemToken> token =
          profile.Inventory.GetItem<BattlePassItemToken>(pass->id)) {
    // Taken after the loop has granted the rewards. The maximum keeps the mark from falling: 5
    // stays 5 if the player's level is now 4.
    token->ClaimedLevel = std::max(token->ClaimedLevel, pass->GetPlayerLevelInt(profile));
  }
  PlayerProfile::Save();
}

void RewardView::AddReward(PlayerProfile& profile, const ItemAsset& reward, int amount,
                           float delay) {
  if (amount == 0) return;
  if (reward.rewardItemPrefab) {
    const Ref<SceneObject> visual = Instantiate(reward.rewardItemPrefab, rewardList);
    ArenaUtils::SetLayerRecursively(visual, rewardList->Layer());
    // Counted before the grant below, so that the visual runs from the old amount to the new: 120
    // held and 30 granted gives 120 to 150.
    const int old = reward.Count(profile.Inventory);
    if (const Ref<RewardItem> item = visual->GetComponent<RewardItem>()) {
      item->AnimateResult(reward, old, old + amount, delay);
    }
  }
  // Granted even when the item has no visual prefab.
  reward.AddToInventory(profile.Inventory, amount);
}

void RewardView::Close(Callback callback) {
  // A call while already closed must not raise `onClose` again.
  if (!IsOpen()) return;
  rewardList->DestroyChildren();
  onClose.Raise();
  Popup::Close(std::move(callback));
}

}  // namespace game
