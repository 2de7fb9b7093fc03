/*
 * Draws the race meter and carries out its cash claims. The points, the claims taken and the
 * cooldown belong to RaceController; the panel keeps only what it last read from there. Initialize
 * reads that state again, and the claim, the paid reset, the watched video and the end of the
 * countdown all finish by calling it. Once the cycle's claims are used up, a routine writes the
 * time left into the bar's text until the cooldown is over, and Initialize then starts a new
 * cycle.
 */
#include "tycoon_ui/races/race_rewards_panel.h"

#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "framework/util/text_tags.h"
#include "racing/entry/race_controller.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

// Initialize compares the claims taken with this by equality, and reaching it is what puts the
// panel into its cooldown.
constexpr int kClaimsPerCycle = 3;
constexpr double kResetPrice = 50;
// In seconds. The clock counts whole seconds, so four redraws in each keep the countdown from
// visibly skipping one.
constexpr double kTimerStep = 0.25;
// Scales only the figure named in the offer. Changing it here changes no payout, since the video
// path passes on nothing but the ad type.
constexpr double kVideoMultiplier = 3;

std::int64_t UnixNow() { return engine::WallClock::Get().UnixSeconds(); }

}  // namespace

// The bar and the refresh button are used without a null test, so content must supply them. The
// dot and pulse lists may be empty or short, because the code goes by their size.
void RaceRewardsPanel::Describe(Schema<RaceRewardsPanel>& schema) {
  schema.Required("progressBar", &RaceRewardsPanel::progressBar);
  schema.Field("cashPulseTweens", &RaceRewardsPanel::cashPulseTweens);
  schema.Field("cashDotImages", &RaceRewardsPanel::cashDotImages);
  schema.Required("refreshButton", &RaceRewardsPanel::refreshButton);
  schema.Field("normalColor", &RaceRewardsPanel::normalColor);
  schema.Field("claimedColor", &RaceRewardsPanel::claimedColor);
  schema.Action("ClaimButtonClicked", &RaceRewardsPanel::ClaimButtonClicked);
  schema.Action("ClaimReward", &RaceRewardsPanel::ClaimReward);
  schema.Action("RefreshButtonClicked", &RaceRewardsPanel::RefreshButtonClicked);
  schema.Readout("rewardAvailable", &RaceRewardsPanel::rewardAvailable);
}

double RaceRewardsPanel::MaxRacePoints() const {
  return RaceController::instance->MaxRacingPoints();
}

double RaceRewardsPanel::CurrentRacePoints() const {
  return RaceController::instance->GetAccumulatedRacingPoints();
}

int RaceRewardsPanel::RewardCooldown() const {
  return RaceController::instance->RacingPointRewardCooldownInSeconds();
}

int RaceRewardsPanel::ClaimedCashRewards() const {
  return RaceController::instance->ClaimedRacingPointRewards();
}

// Besides setting the range, this overwrites the bar's text with the points, such as 120/300,
// which also removes a countdown left there by CooldownTimer.
void RaceRewardsPanel::SetupBar() {
  const double current = CurrentRacePoints();
  const double max = MaxRacePoints();
  progressBar->Setup(0, max, current);
  progressBar->valueTextOverride =
      fmt::format("{}{}/{}", QTV::TextSprites::RACING_POINTS, ToText(current), ToText(max));
  progressBar->Initialize();
}

// Can be called at any time to bring the panel in line with RaceController. The old countdown is
// stopped before a new one may start, so two routines never write to the same bar.
void RaceRewardsPanel::Initialize() {
  SetupBar();
  refreshButton->SetActive(false);
  StopTimer();

  const int claimed = ClaimedCashRewards();
  for (size_t i = 0; i < cashDotImages.size(); ++i) {
    cashDotImages[i]->color = static_cast<int>(i) < claimed ? claimedColor : normalColor;
  }
  if (claimed == kClaimsPerCycle) {
    cooldownStartTime = RaceController::GetCooldownStartTime();
    // The comparison is strict: with a start of 1000 and a cooldown of 3600 seconds, 4600 still
    // waits and 4601 is over.
    if (CooldownOver(UnixNow())) {
      RaceController::instance->ResetRaceRewardProgress();
      // The bar was filled from the points before the reset, so it has to be set up again.
      SetupBar();
    } else {
      refreshButton->SetActive(true);
      _timerRoutine = StartRoutine(CooldownTimer());
    }
  }

  rewardAvailable = RaceController::instance->IsRacingPointRewardAvailable();
  for (const Ref<SceneObject>& pulse : cashPulseTweens) pulse->SetActive(false);
  // Asked for again instead of reusing the earlier count, which a reset just above may have made
  // stale. The count doubles as the index of the next claim: with one taken, pulse 1 lights. After
  // the last claim it can lie past the end of the list, hence the size test.
  const int next = ClaimedCashRewards();
  if (rewardAvailable && next < static_cast<int>(cashPulseTweens.size())) {
    cashPulseTweens[next]->SetActive(true);
  }
  adWatched = {};
}

// Clears the flag that the countdown's loop tests and also stops the routine itself, which may be
// waiting between two redraws. OnDisable relies on this too.
void RaceRewardsPanel::StopTimer() {
  _timerActive = false;
  _timerRoutine.Stop();
}

Routine RaceRewardsPanel::CooldownTimer() {
  _timerActive = true;
  while (Object().IsActiveInHierarchy() && _timerActive) {
    const std::int64_t now = UnixNow();
    // The time left is the start plus the cooldown minus now: 1000 + 3600 - 1600 shows 3000
    // seconds as hours, minutes and seconds.
    progressBar->valueTextOverride = UIController::GetSecondsAsHMS(
        static_cast<double>(cooldownStartTime + RewardCooldown() - now));
    progressBar->UpdateUI();
    co_await Seconds(kTimerStep);
    // The end is tested against the time that was shown.
    if (CooldownOver(now)) {
      _timerActive = false;
      Initialize();
    }
  }
}

void RaceRewardsPanel::ClaimButtonClicked() {
  if (!rewardAvailable) return;
  namespace general = ScriptLocalization::General;
  // The sponsors' offer names what each answer pays.
  const double cash = RaceController::instance->RacingPointRewardCash();
  // The first placeholder takes the video's amount and the second the plain one, so a claim of 200
  // is offered as 600 or 200.
  const std::string amounts = engine::ReplaceAll(
      engine::ReplaceAll(ScriptLocalization::PopUp_RaceCash::Amounts(), "{0}",
                         UIController::GetNumberAsString(cash * kVideoMultiplier, 1)),
      "{1}", UIController::GetNumberAsString(cash, 1));
  // Declining still pays: the cancel button runs the plain claim. The popup can outlast the panel,
  // so both answers are tied to the panel being alive.
  UIController::instance->Popup(
      PopupType::YesNo,
      {.question =
           fmt::format("{}<br>{}", ScriptLocalization::PopUp_RaceCash::Description(), amounts),
       .icon = Sprite::Named("emoji:💰"),
       .yesEvent = WhileAlive([this] { WatchClaimVideo(); }),
       .cancelEvent = WhileAlive([this] { ClaimReward(); }),
       .okButtonText = general::Get_Reward_(),
       .cancelButtonText = general::Skip_Reward(),
       .subtitle = ScriptLocalization::PopUp_RaceCash::Title(),
       .adType = AdType::RaceRewards});
}

void RaceRewardsPanel::WatchClaimVideo() {
  // The video's reward is the claim three times over; the panel then shows it.
  adWatched = AdsController::OnAdWatchedEvent.Subscribe(WhileAlive([this] { Initialize(); }));
  // The subscription above is in place before the video starts, so its end cannot be missed. The
  // reward callback captures nothing of the panel; only the redraw depends on the panel still
  // being there.
  AdsController::instance->WatchRewardedVideo(
      AdType::RaceRewards,
      [] { AdsController::instance->RewardedVideoWatched(AdType::RaceRewards); }, {});
}

void RaceRewardsPanel::ClaimReward() {
  // Tested again because content can call this directly and the popup may be answered long after
  // it opened.
  if (!rewardAvailable) return;
  RaceController::instance->ClaimRacingPointReward(1);
  Initialize();
}

// Takes the gems first and resets only if that succeeds; with too few gems the cycle stays as it
// was and the store opens. It does not look at the cooldown itself, but relies on Initialize to
// show the button only while one runs.
void RaceRewardsPanel::RefreshButtonClicked() {
  UIController& ui = *UIController::instance;
  if (!PlayerController::instance->UseCurrency(CurrencyType::Gems, kResetPrice, {},
                                               "RaceRewardReset")) {
    ui.Notify(ScriptLocalization::Phrases_Manager::NoGemsGreatDeals());
    ui.Popup(PopupType::IAPStore);
    return;
  }
  AnalyticsController::instance->LogCustomEvent("GemSink", "RaceRewardReset");
  RaceController::instance->ResetRaceRewardProgress();
  Initialize();
}

}  // namespace game
