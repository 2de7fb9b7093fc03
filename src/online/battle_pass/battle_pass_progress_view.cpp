/*
 * Shows the player's progress on the current battle pass and hands out the rewards of levels
 * reached. A change in the inventory animates the bar one level at a time, and each level gained
 * may open a popup that must finish before the next fill begins. `UpdateProgressInstantly` skips
 * the animation and sets the view from the profile. Callbacks hold a `Ref` to the view and check
 * it, as the view may be gone by the time they run.
 */
#include "online/battle_pass/battle_pass_progress_view.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/battle_pass_reward.h"
#include "online/battle_pass/reward_popup.h"
#include "online/items/inventory_update_info.h"
#include "online/rewards/inventory_item_amount_text.h"
#include "tycoon_ui/animate.h"

namespace game {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr int kMostIcons = 4;

int WholeLevel(float experience) {
  return static_cast<int>(std::floor(BattlePass::GetLevel(experience)));
}

}  // namespace

void BattlePassProgressView::Describe(Schema<BattlePassProgressView>& schema) {
  schema.Required("progresBar", &BattlePassProgressView::progresBar);
  schema.Required("levelText", &BattlePassProgressView::levelText);
  schema.Required("progressText", &BattlePassProgressView::progressText);
  schema.Field("nextReward", &BattlePassProgressView::nextReward);
  schema.Required("trophyIcon", &BattlePassProgressView::trophyIcon);
  schema.Field("rewardPopup", &BattlePassProgressView::rewardPopup);
  schema.Readout("animatedProgress", &BattlePassProgressView::animatedProgress);
}

void BattlePassProgressView::OnCreate() {
  ListenWhileAlive(PlayerProfile::local().Inventory.OnInventoryUpdated,
                   &BattlePassProgressView::InventoryUpdated);
  battlePass = BattlePass::Current();
}

// The menu waits, switched off, under a race started from it, and hears nothing of what the race
// earned: it catches up when it comes back.
void BattlePassProgressView::OnEnable() {
  // Does nothing before `OnStart`, which makes the first update itself.
  if (started) UpdateProgressInstantly();
}

void BattlePassProgressView::OnStart() {
  started = true;
  if (!battlePass) return;
  UpdateNextRewardIcon(battlePass->GetPlayerLevelInt(PlayerProfile::local()));
  UpdateProgressInstantly();
}

void BattlePassProgressView::UpdateNextRewardIcon(int level) {
  if (!nextReward) return;
  // This range covers just the level after `level`. Past the last level it is empty, and the icon
  // is hidden.
  const std::vector<BattleReward> rewards = battlePass->GetRewards(level, level + 1);
  nextReward->Object().SetActive(!rewards.empty());
  if (!rewards.empty()) nextReward->SetReward(rewards.front());
}

void BattlePassProgressView::ShowProgress(float experience, float from, float to) {
  // Counts within the level, not in total: at 650 experience on level 2, which runs from 400 to
  // 900, it shows 250/500. `animatedProgress_` must be set before the call.
  progressText->SetText(
      fmt::format("{}/{}", RoundToInt(animatedProgress_ - from), RoundToInt(to - from)));
  const int level = WholeLevel(experience);
  levelText->Object().SetActive(level > 0);
  levelText->SetText(fmt::format("{} {}", ScriptLocalization::General::Level(), level));
}

void BattlePassProgressView::UpdateProgressInstantly() {
  if (!battlePass) return;
  const PlayerProfile& profile = PlayerProfile::local();
  const int level = battlePass->GetPlayerLevelInt(profile);
  const float xp = battlePass->GetPlayerExperience(profile);
  const auto from = static_cast<float>(BattlePass::GetRequiredExperience(level));
  const auto to = static_cast<float>(BattlePass::GetRequiredExperience(level + 1));
  animatedProgress_ = xp;
  ShowProgress(xp, from, to);
  // The divisor cannot be 0: from level L to the next it is 100 * (2L + 1), so at least 100.
  progresBar->SetValueWithoutNotify((xp - from) / (to - from));
  // Also offers levels that were reached while the view was not listening.
  AddLevelUpRewards(level);
  UpdateNextRewardIcon(level);
}

void BattlePassProgressView::InventoryUpdated(const std::string& itemId, int oldAmount,
                                              int newAmount, InventoryUpdateInfo* updateInfo) {
  // An inactive view skips the change, and `OnEnable` catches up later.
  if (!Object().IsActiveInHierarchy() || !battlePass || itemId != battlePass->id) return;
  if (!updateInfo) {
    AmountChanged(oldAmount, newAmount);
    return;
  }
  // A gain of 250 sends 4 icons and a gain of 2 sends 2. Even a loss sends one, so the bar is
  // still updated when the flight ends.
  const int icons = std::clamp(newAmount - oldAmount, 1, kMostIcons);
  const Ref<BattlePassProgressView> self(this);
  Animate::ResourceFlow(trophyIcon, updateInfo->sourcePosition, trophyIcon->Position(), icons,
                        kFlightSeconds, 0, InventoryItemAmountText::FlightLayer(*trophyIcon))
      .OnComplete([self, oldAmount, newAmount] {
        if (self) self->AmountChanged(oldAmount, newAmount);
      });
}

void BattlePassProgressView::AmountChanged(int oldAmount, int newAmount) {
  AnimateToLevel(WholeLevel(static_cast<float>(oldAmount)),
                 WholeLevel(static_cast<float>(newAmount)));
}

// Fills one level, waits for its rewards and calls itself for the next. Going from 350 to 950
// experience, levels 1 to 3, it fills level 1 up to 400 and level 2 up to 900, then jumps to
// 50/700 on level 3. Without a new level it stops after the one fill.
void BattlePassProgressView::AnimateToLevel(int oldLevel, int newLevel) {
  // Read from the profile at each step, so experience gained during the animation counts too.
  const auto xp = static_cast<int>(battlePass->GetPlayerExperience(PlayerProfile::local()));
  const Ref<BattlePassProgressView> self(this);
  AnimateLevelProgress(xp, oldLevel, oldLevel < newLevel, [self, oldLevel, newLevel] {
    if (!self) return;
    if (oldLevel + 1 < newLevel) {
      self->UpdateNextRewardIcon(oldLevel + 1);
      self->AnimateToLevel(oldLevel + 1, newLevel);
    } else if (oldLevel + 1 == newLevel) {
      self->UpdateProgressInstantly();
    }
  });
}

void BattlePassProgressView::AnimateLevelProgress(int xp, int level, bool levelUp,
                                                  std::function<void()> onCompleted) {
  const auto from = static_cast<float>(BattlePass::GetRequiredExperience(level));
  const auto to = static_cast<float>(BattlePass::GetRequiredExperience(level + 1));
  // Stops at the end of this level, and what is left over belongs to the next step.
  const float target = std::min(static_cast<float>(xp), to);
  // Goes on from the value now shown, but not from below the start of this level.
  animatedProgress_ = std::max(animatedProgress_, from);
  const Ref<BattlePassProgressView> self(this);
  tween::Value(self, animatedProgress_, target, kFillSeconds,
               [from, to](BattlePassProgressView& view, float value) {
                 view.animatedProgress_ = value;
                 view.ShowProgress(value, from, to);
               })
      .Ease(engine::Ease::InOutSine);
  // Puts the bar where the text starts, so that the two tweens run alike.
  progresBar->SetValueWithoutNotify((animatedProgress_ - from) / (to - from));
  tween::Value(progresBar, progresBar->Value(), (target - from) / (to - from), kFillSeconds,
               &Slider::SetValueWithoutNotify)
      .Ease(engine::Ease::InOutSine)
      .OnComplete([self, level, levelUp, onCompleted = std::move(onCompleted)] {
        if (!self) return;
        const engine::TweenSequence wait =
            levelUp ? self->AddLevelUpRewards(level + 1) : engine::TweenSequence();
        // With no popup to wait for, the sequence is not alive, and the next step must be started
        // directly.
        if (wait.IsAlive()) {
          wait.OnComplete(onCompleted);
        } else {
          onCompleted();
        }
      });
}

engine::TweenSequence BattlePassProgressView::AddLevelUpRewards(int newLevel) {
  // A bar without a popup only shows the pass; another bar hands the levels out.
  if (!rewardPopup) return {};
  PlayerProfile& profile = PlayerProfile::local();
  // May be null, when the profile holds no token for this pass.
  const Ref<BattlePassItemToken> token =
      profile.Inventory.GetItem<BattlePassItemToken>(battlePass->id);
  const int start = battlePass->GetLastClaimedLevel(profile);
  // These levels have been handed out already.
  if (newLevel <= start) return {};
  const std::vector<BattleReward> rewards = battlePass->GetRewards(start, newLevel);
  if (rewards.empty()) {
    // Levels without rewards are marked as claimed without opening a popup.
    if (token) token->ClaimedLevel = newLevel;
    PlayerProfile::Save();
    return {};
  }

  const engine::TweenSequence sequence = tween::Sequence(Ref<const Entity>(this));
  // Stays paused as a sign to the caller, which waits for its completion. The popup's callback
  // plays it once the rewards have been granted.
  sequence.Pause();
  rewardPopup->title->SetText(ScriptLocalization::General::LevelUp());
  rewardPopup->ShowRewards(rewards);
  const Ref<BattlePassProgressView> self(this);
  rewardPopup->Open([self, sequence, newLevel] {
    if (!self) return;
    PlayerProfile& owner = PlayerProfile::local();
    const Ref<BattlePass> pass = self->battlePass;
    // Read again because the claimed level may have changed while the popup was open. Using the
    // earlier `start` could grant the same rewards twice.
    const int claimed = pass->GetLastClaimedLevel(owner);
    const SceneObject& source = self->nextReward ? self->nextReward->Object() : *self->trophyIcon;
    InventoryUpdateInfo info{.sourcePosition = source.Position()};
    for (const BattleReward& reward : pass->GetRewards(claimed, newLevel)) {
      reward.AddToInventory(owner.Inventory, &info);
    }
    if (const Ref<BattlePassItemToken> held =
            owner.Inventory.GetItem<BattlePassItemToken>(pass->id)) {
      // Keeps a higher level that was claimed in the meantime.
      held->ClaimedLevel = std::max(held->ClaimedLevel, newLevel);
    }
    // Saved after both the rewards and the claimed level are set, so that the two go into the same
    // save.
    PlayerProfile::Save();
    // If granting started an animation, the next level waits for it to end.
    if (info.updateAnimation.IsAlive()) {
      info.updateAnimation.OnComplete([sequence] { sequence.Play(); });
    } else {
      sequence.Play();
    }
  });
  return sequence;
}

}  // namespace game
