/*
 * Draws the held quests as cards, refills them from the daily allowance and pays a finished one
 * out. A drawing starts with RefreshQuests, so the cards that follow already include quests just
 * added, and the countdown is decided from what the allowance has left. Cashing a card in removes
 * its token, saves, and opens the screen again, which can fill the freed slot. Changes in tokens
 * reach both the screen and the menu's marks through QuestUpdateObservers.
 */
#include "online/quests/quest_screen.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/util/arena_utils.h"
#include "online/quests/daily_quest.h"
#include "online/quests/quest.h"
#include "online/quests/quest_token.h"
#include "online/rewards/reward_view.h"

namespace game {
namespace {

constexpr int kRowsInView = 3;
constexpr float kBarSeconds = 0.5f;
// Share of the full bar that a card shows at least, so 0 of 5 still fills a tenth.
constexpr float kLeastBar = 0.1f;
// Compared with a lowered name, so it must itself stay in lower case.
constexpr std::string_view kExperienceName = "experience";
constexpr float kCheckPunch = 0.3f;
constexpr float kCheckPunchSeconds = 1;
constexpr float kCheckElasticity = 0.2f;

std::string Countdown() {
  return "New challenges in: " + TimeSpanExtension::Pretty(DailyQuest::TimeToRefresh());
}

}  // namespace

void QuestScreen::Describe(Schema<QuestScreen>& schema) {
  schema.Required("rewardView", &QuestScreen::rewardView);
  schema.Field("checks", &QuestScreen::checks);
  schema.Field("root", &QuestScreen::root);
  schema.Required("content", &QuestScreen::content);
  schema.Required("scrollView", &QuestScreen::scrollView);
  schema.Required("questViewPrefab", &QuestScreen::questViewPrefab);
  schema.Required("emptySlotPrefab", &QuestScreen::emptySlotPrefab);
  schema.Required("collectQuestLabel", &QuestScreen::collectQuestLabel);
  schema.Field("OnOpen", &QuestScreen::OnOpen);
  schema.Field("OnClose", &QuestScreen::OnClose);
  schema.Action("Open", &QuestScreen::Open);
  schema.Action("Close", &QuestScreen::Close);
}

void QuestScreen::OnStart() {
  RefreshQuests(PlayerProfile::local(), freeQuests);
  if (root) {
    root->SetActive(false);
  } else {
    Draw(PlayerProfile::local());
  }
  // A screen that is on show keeps its cards up to date.
  ListenWhileAlive(QuestToken::QuestUpdateObservers, &QuestScreen::Redraw);
}

// Does nothing before the first drawing, so enabling a screen that still waits for Open builds no
// cards.
void QuestScreen::Redraw() {
  if (drawn && Object().IsActiveInHierarchy()) Draw(PlayerProfile::local());
}

void QuestScreen::OnUpdate() { collectQuestLabel->SetText(showTimer ? Countdown() : ""); }

void QuestScreen::Open() {
  OnOpen.Raise();
  Draw(PlayerProfile::local());
}

void QuestScreen::Close() { OnClose.Raise(); }

void QuestScreen::RefreshQuests(PlayerProfile& profile, int& freeQuests) {
  const DateTime today = DailyQuest::DateNow().Date();
  // The stored date is a midnight, so a second call on the same day adds nothing. Two days away
  // with 1 left gives 1 + 3 * 2 = 7, cut to 3: unused days do not pile up. The sum is 64 bits wide
  // so that a very old date cannot overflow it before the cut.
  if (today > profile.LastQuestCollect) {
    const int days = (today - profile.LastQuestCollect.Date()).Days();
    const auto topUp = static_cast<int64_t>(profile.availableQuests) +
                       static_cast<int64_t>(DailyQuest::QUEST_MAX) * days;
    profile.availableQuests =
        static_cast<int>(std::clamp<int64_t>(topUp, 0, DailyQuest::QUEST_MAX));
    profile.LastQuestCollect = today;
  }
  // With 1 held and an allowance of 3, count is 2 and freeQuests 1. Holding more than the maximum
  // gives 0 rather than a negative count. The allowance must not be below 0 here, as std::clamp
  // needs its upper bound at or above its lower one.
  const int held = profile.Inventory.Count<QuestToken>();
  const int count = std::clamp(DailyQuest::QUEST_MAX - held, 0, profile.availableQuests);
  freeQuests = profile.availableQuests - count;
  for (int i = 0; i < count; ++i) {
    const Ref<Quest> quest = Quest::GetRandom(profile);
    // A draw that found nothing leaves the allowance untouched, so the slot can be filled at a
    // later call.
    if (!quest) continue;
    quest->AddToInventory(profile.Inventory, 1);
    --profile.availableQuests;
  }
  if (count > 0) PlayerProfile::Save();
}

void QuestScreen::Draw(PlayerProfile& profile) {
  if (std::exchange(drawing, true)) return;
  drawn = true;
  RefreshQuests(profile, freeQuests);
  content->Object().DestroyChildren();
  // Each card takes a third of the list, by the list's layout rather than by a height worked out
  // here, so that the cards fit again at once when the window changes its shape.
  const std::vector<Ref<QuestToken>> tokens = profile.Inventory.GetItems<QuestToken>();
  const Ref<SceneObject> list(content->Object());
  for (const Ref<QuestToken>& token : tokens) {
    const Ref<QuestView> view = Instantiate(questViewPrefab, list);
    view->Open(profile, *token, Ref<QuestScreen>(this), rewardView);
  }
  for (auto slot = std::ssize(tokens); slot < kRowsInView; ++slot)
    Instantiate(emptySlotPrefab, list);
  // Counts down only when waiting is what helps: a slot is open and no allowance remains. With
  // three held, or with allowance left over, the label stays blank.
  showTimer = tokens.size() <= 2 && freeQuests <= 0;
  collectQuestLabel->SetText(showTimer ? Countdown() : "");
  if (checks) checks->UpdateChecks();
  drawing = false;
}

void QuestView::Describe(Schema<QuestView>& schema) {
  schema.Required("progressFill", &QuestView::progressFill);
  schema.Field("completeBarColor", &QuestView::completeBarColor);
  schema.Required("descLabel", &QuestView::descLabel);
  schema.Required("progressLabel", &QuestView::progressLabel);
  schema.Required("progressSlider", &QuestView::progressSlider);
  schema.Required("completeButton", &QuestView::completeButton);
  schema.Required("rewardLabel", &QuestView::rewardLabel);
  schema.Required("rewardImage", &QuestView::rewardImage);
  schema.Action("Remove", &QuestView::Remove);
}

void QuestView::Open(PlayerProfile& profile, QuestToken& quest, Ref<QuestScreen> screen,
                     Ref<RewardView> view) {
  owner = &profile;
  token = quest;
  parent = std::move(screen);
  rewardView = std::move(view);
  completeButton->SetActive(false);

  const Quest& asset = *quest.QuestAsset();
  descLabel->SetText(asset.description);
  progressLabel->SetText(fmt::format("{}/{}", quest.CurrentProgress(), quest.MaxProgress()));
  std::string amounts;
  for (const BattleReward& reward : asset.reward) amounts += std::to_string(reward.amount);
  rewardLabel->SetText(amounts);
  if (!asset.reward.empty()) rewardImage->sprite = asset.reward.back().asset->sprite;

  const float fill = quest.MaxProgress() > 0 ? static_cast<float>(quest.CurrentProgress()) /
                                                   static_cast<float>(quest.MaxProgress())
                                             : 0;
  progressSlider->SetValueWithoutNotify(0);
  const Ref<QuestView> self(this);
  // The bar runs up from 0, and the button appears at its end if the uncapped fill reached 1. A
  // redraw within that half second destroys this card, hence the check of self before touching it.
  tween::Value(progressSlider, 0.0f, std::clamp(std::max(fill, kLeastBar), 0.0f, 1.0f), kBarSeconds,
               &Slider::SetValueWithoutNotify)
      .OnComplete([self, fill] {
        if (!self || fill < 1) return;
        self->progressFill->color = self->completeBarColor;
        self->completeButton->SetActive(true);
      });
}

void QuestView::Remove() {
  if (!token) return;
  // The quest is still needed for the log once its token has left the inventory.
  const Ref<Quest> quest = token->QuestAsset();
  for (const BattleReward& reward : quest->reward) {
    // Rewards under any other name are passed over here.
    if (engine::unicode::ToLower(reward.asset->Name()) == kExperienceName) {
      rewardView->AddXP(PlayerProfile::local(), reward.amount);
    }
  }
  quest->SubtractFromInventory(owner->Inventory, 1);
  // The experience is stored already: were the challenge stored still, it would pay again.
  PlayerProfile::Save();
  log::Info("Player completed mission {}", quest->Name());
  Object().Destroy();
  parent->Open();
}

void ProgressChecks::Describe(Schema<ProgressChecks>& schema) {
  schema.Required("checks", &ProgressChecks::checks);
  schema.Required("orange", &ProgressChecks::orange);
  schema.Required("green", &ProgressChecks::green);
}

void ProgressChecks::OnCreate() {
  UpdateChecks();
  ListenWhileAlive(QuestToken::QuestUpdateObservers, &ProgressChecks::UpdateChecks);
}

void ProgressChecks::UpdateChecks() {
  // Rewinding before the kill puts a mark's parent back to its resting scale; killed in mid-beat
  // it would keep the scale of that moment, and the next punch would start from there.
  for (const engine::Tween& running : tweens) running.Rewind().Kill();
  tweens.clear();
  const std::vector<Ref<QuestToken>> tokens =
      PlayerProfile::local().Inventory.GetItems<QuestToken>();
  for (size_t k = 0; k < checks.size(); ++k) {
    Image& check = *checks[k];
    check.Object().SetActive(k < tokens.size());
    if (k >= tokens.size()) continue;
    const bool ready = tokens[k]->IsReady();
    check.sprite = ready ? green : orange;
    if (ready && check.Object().Parent()) {
      tweens.push_back(tween::PunchScale(check.Object().Parent(), Vec3(kCheckPunch),
                                         kCheckPunchSeconds, 0, kCheckElasticity)
                           .Loops());
    }
  }
}

}  // namespace game
