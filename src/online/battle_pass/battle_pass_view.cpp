/*
 * Opening the view fades out the menu behind it, builds one row per level of the current pass, and
 * turns the player's level and experience into a scroll position and a meter fill. Each row fills
 * itself from its level's data and the local profile. The rows are kept in views, which Close
 * empties again, so every opening that follows a close starts from a fresh list. Close also undoes
 * the menu's fade.
 */
#include "online/battle_pass/battle_pass_view.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/battle_pass_reward.h"

namespace game {
namespace {

constexpr float kMenuFadeOutSeconds = 0.5f;
constexpr float kMenuFadeInSeconds = 0.15f;
/// Puts the player's own level a little below the top of the view.
constexpr float kLevelLead = 0.6f;

}  // namespace

void BattlepassLevelView::Describe(Schema<BattlepassLevelView>& schema) {
  schema.Required("nextLevelLabel", &BattlepassLevelView::nextLevelLabel);
  schema.Required("claimed", &BattlepassLevelView::claimed);
  schema.Required("reward", &BattlepassLevelView::reward);
}

// Here level counts from 1. A level without rewards hides its cell, and SetReward is skipped
// because there is no first reward to read. With level 4 as the last one claimed, rows 1 to 4
// carry the claimed mark and row 5 does not.
void BattlepassLevelView::Open(const BattlePassLevel& passLevel, int level) {
  reward->Object().SetActive(!passLevel.rewards.empty());
  if (!passLevel.rewards.empty()) reward->SetReward(passLevel.rewards.front());
  nextLevelLabel->SetText(std::to_string(level));
  claimed->SetActive(BattlePass::Current()->GetLastClaimedLevel(PlayerProfile::local()) >= level);
}

void BattlePassView::Describe(Schema<BattlePassView>& schema) {
  schema.Extends<Popup>();
  schema.Field("mainMenu", &BattlePassView::mainMenu);
  schema.Required("battlePassLevelViewPrefab", &BattlePassView::battlePassLevelViewPrefab);
  schema.Required("contentTransform", &BattlePassView::contentTransform);
  schema.Field("xpMeterImage", &BattlePassView::xpMeterImage);
  schema.Required("scrollRect", &BattlePassView::scrollRect);
  schema.Field("scrollCurve", &BattlePassView::scrollCurve);
}

void BattlePassView::Open(Callback onClose) {
  Popup::Open(std::move(onClose));
  if (mainMenu) {
    const Ref<FadeGroup> group = mainMenu->GetOrAddComponent<FadeGroup>();
    const Ref<SceneObject> menu = mainMenu;
    // The menu is captured as a handle and tested, since it may be gone by the time the fade ends.
    tween::FadeAll(group, 0, kMenuFadeOutSeconds).OnComplete([menu] {
      if (menu) menu->SetActive(false);
    });
  }
  // With no current pass the popup still opens, but without rows.
  if (const Ref<BattlePass> pass = BattlePass::Current()) Open(*pass);
}

void BattlePassView::Open(const BattlePass& pass) {
  for (int i = 0; i < pass.LevelCount(); ++i) {
    const Ref<BattlepassLevelView> row =
        Instantiate(battlePassLevelViewPrefab, Ref<SceneObject>(contentTransform->Object()));
    row->Object().SetName(fmt::format("Level: {}", i));
    // The array counts from 0 and levels from 1, so levels[0] is shown as level 1.
    row->Open(pass.levels[i], i + 1);
    views.push_back(row);
  }
  const PlayerProfile& profile = PlayerProfile::local();
  const int level = pass.GetPlayerLevelInt(profile);
  const auto from = static_cast<float>(BattlePass::GetRequiredExperience(level));
  const auto to = static_cast<float>(BattlePass::GetRequiredExperience(level + 1));
  const float xp = pass.GetPlayerExperience(profile);
  log::Info("bp level: {}", level);
  // At level 3 of 10, with 350 experience between thresholds of 300 and 400, this is (3 - 0.6 +
  // 0.5) / 10 = 0.29, which without a curve scrolls to 0.71. Level 0 with no progress gives -0.06,
  // hence the clamp below. The max keeps the divisor above zero for a pass without levels.
  levelProgress = (static_cast<float>(level) - kLevelLead + (xp - from) / (to - from)) /
                  static_cast<float>(std::max(pass.LevelCount(), 1));
  const float scroll = std::clamp(levelProgress, 0.0f, 1.0f);
  // The rows were only just added, so the layout is rebuilt before the scroll position is set
  // against its height.
  contentTransform->RebuildLayout();
  // Level 1 is at the top, where a vertical list's position is 1.
  scrollRect->SetNormalizedPosition(scrollCurve ? scrollCurve->Evaluate(scroll) : 1 - scroll);
  if (xpMeterImage) {
    // The same sum with a lead of one half: the example above fills (3 - 0.5 + 0.5) / 10 = 0.3 of
    // the meter.
    xpMeterImage->fillAmount =
        std::clamp((static_cast<float>(level) - 0.5f + (xp - from) / (to - from)) /
                       static_cast<float>(std::max(pass.LevelCount(), 1)),
                   0.0f, 1.0f);
  }
}

// Closing a view that is not open does nothing, and the callback is not used.
void BattlePassView::Close(Callback callback) {
  if (!IsOpen()) return;
  for (auto row = views.rbegin(); row != views.rend(); ++row) {
    if (*row) (*row)->Object().Destroy();
  }
  views.clear();
  if (mainMenu) {
    const Ref<FadeGroup> group = mainMenu->GetOrAddComponent<FadeGroup>();
    // Ends a fade-out that may still be running before the menu is switched on. Its completion
    // hides the menu, and coming later it would hide it again.
    tween::CompleteAll(group);
    mainMenu->SetActive(true);
    tween::FadeAll(group, 1, kMenuFadeInSeconds);
  }
  Popup::Close(std::move(callback));
}

}  // namespace game
