/*
 * Offers rewarded videos through three UI components. `AdButton` asks with a yes/no popup first,
 * while `AdBoosterUI` starts the video straight from its claim button; both go through
 * `WatchForReward`, which grants the reward in the callback it gives to the `AdsController`.
 * `AdBoostButtonUI` plays nothing itself: it shows what a cash boost is worth and opens the
 * booster popup. The figures come from the `GarageController` and are drawn again on game events.
 */
#include "services/ads/ad_button.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/text/script_localization.h"
#include "services/ads/ad_available_waiter.h"
#include "services/ads/ads_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// The type is captured by value, as the callback may run long after the caller's own variables are
// gone.
void WatchForReward(AdType type) {
  AdsController::instance->WatchRewardedVideo(
      type, [type] { AdsController::instance->RewardedVideoWatched(type); });
}

std::string UpperCase(std::string text) { return engine::unicode::ToUpper(text); }

}  // namespace

void AdButton::Describe(Schema<AdButton>& schema) {
  // "type" names the component in content, so the ad's kind goes by "adType".
  schema.Required("adType", &AdButton::type);
  schema.Required("localizedTitle", &AdButton::localizedTitle);
  schema.Required("localizedQuestion", &AdButton::localizedQuestion);
  schema.Action("WatchAd", &AdButton::WatchAd);
}

void AdButton::OnEnable() {
  button = GetComponent<Button>();
  ListenWhileEnabled(button->onClick, &AdButton::WatchAd);
}

void AdButton::WatchAd() {
  // The story's mission lends the first super manager with no video.
  const Ref<MissionData> mission =
      MissionController::instance ? MissionController::instance->ActiveMissionData() : nullptr;
  // Both conditions have to hold: another kind of ad during this mission, or this kind outside it,
  // goes through the popup below.
  if (type == AdType::FastManager && mission &&
      mission->type == MissionType::ActivateSuperManager) {
    // Grants the reward directly, then moves the mission on by one and closes the manager's popup,
    // which has served its purpose.
    AdsController::instance->RewardedVideoWatched(type, /*skipAnalytics=*/true);
    MissionController::instance->AddProgress(1, MissionType::ActivateSuperManager);
    UIController::instance->HidePopup(PopupType::ManagerUpgrade);
    return;
  }
  // A copy, so that the popup's callback holds no pointer to this button, which may be gone by the
  // time the player answers.
  const AdType watched = type;
  UIController::instance->Popup(PopupType::YesNo,
                                {.question = localizedQuestion.Text(),
                                 .yesEvent = [watched] { WatchForReward(watched); },
                                 .cancelEvent = [] {},
                                 .okButtonText = ScriptLocalization::General::Get_Reward_(),
                                 .cancelButtonText = ScriptLocalization::General::Skip_Reward(),
                                 .subtitle = UpperCase(localizedTitle.Text()) + "!",
                                 .adType = AdType::FastManager});
}

void AdBoostButtonUI::Describe(Schema<AdBoostButtonUI>& schema) {
  schema.Required("notificationText", &AdBoostButtonUI::notificationText);
  schema.Field("notificationImage", &AdBoostButtonUI::notificationImage);
  schema.Required("rewardText", &AdBoostButtonUI::rewardText);
  schema.Required("adBoostImage", &AdBoostButtonUI::adBoostImage);
  schema.Action("ShowPopUp", &AdBoostButtonUI::ShowPopUp);
}

void AdBoostButtonUI::OnEnable() {
  ListenWhileEnabled(GameController::OnTickEvent, &AdBoostButtonUI::UpdateUI);
  ListenWhileEnabled(EconomyController::OnUpgradeEvent, &AdBoostButtonUI::UpdateUI);
  ListenWhileEnabled(UIPopup::OnPopupOpenEvent, &AdBoostButtonUI::UpdateUI);
  ListenWhileEnabled(GameController::OnLevelLoaded, &AdBoostButtonUI::UpdateUI);
  // The events report later changes, so the state at the moment of enabling has to be drawn here.
  UpdateUI();
}

void AdBoostButtonUI::UpdateUI() {
  // The events can arrive before both controllers exist; the display then stays as it is until the
  // next one.
  if (!GarageController::instance || !EconomyController::instance) return;
  const double amount = GarageController::GetCashBoostAmount();
  const int available = GarageController::instance->GetAdBoostsAvailable();
  // The image depends on the amount and the notification on the boosts left: with an amount but no
  // boosts, the image shows without its notification, and the text reads 0.
  if (amount > 0) {
    adBoostImage->SetActive(true);
    if (notificationImage) notificationImage->SetActive(available > 0);
    rewardText->SetText("+" + UIController::GetNumberAsString(amount, 1));
    notificationText->SetText(std::to_string(available));
  } else if (adBoostImage->IsActive()) {
    // Reached just once after the amount drops to 0, as the image is inactive from then on. The
    // texts keep their old values, to be replaced before the image shows again.
    adBoostImage->SetActive(false);
    if (notificationImage) notificationImage->SetActive(false);
  }
}

void AdBoostButtonUI::ShowPopUp() {
  const Ref<UIPopup> popup = UIController::instance->Popup(PopupType::AdBoosterView);
  if (!popup) return;
  // The popup's waiter does nothing for this ad until it is given a type, which also makes the
  // first check for a video.
  if (const Ref<AdAvailableWaiter> waiter =
          popup->Object().GetComponentInChildren<AdAvailableWaiter>()) {
    waiter->SetAdType(AdType::CashBoost);
  }
}

void AdBoosterUI::Describe(Schema<AdBoosterUI>& schema) {
  schema.Required("rewardsRefreshTimeText", &AdBoosterUI::rewardsRefreshTimeText);
  schema.Required("claimButton", &AdBoosterUI::claimButton);
  schema.Required("claimButtonText", &AdBoosterUI::claimButtonText);
  schema.Required("gemText", &AdBoosterUI::gemText);
  schema.Required("progressBar", &AdBoosterUI::progressBar);
  schema.Action("ClaimReward", &AdBoosterUI::ClaimReward);
}

void AdBoosterUI::OnEnable() {
  ListenWhileEnabled(claimButton->onClick, &AdBoosterUI::ClaimReward);
  ListenWhileEnabled(GameController::OnTickEvent, &AdBoosterUI::UpdateUI);
  ListenWhileEnabled(AdsController::OnAdWatchedEvent, &AdBoosterUI::UpdateUI);
}

// The first drawing waits for the start; later ones come from the tick and from watched videos.
void AdBoosterUI::OnStart() { UpdateUI(); }

void AdBoosterUI::UpdateUI() {
  // Needs a garage: unlike the update of `AdBoostButtonUI`, this one does not test for it.
  const GarageController& garage = *GarageController::instance;
  // A default `DateTime` stands for no claim to wait out, so any other value shows the countdown
  // in place of the button.
  if (GarageController::GetLastAdBoostClaimedTime() != DateTime()) {
    claimButton->Object().SetActive(false);
    // `adBoosterLastRefreshTime` is used as seconds already passed, not as a point in time. With a
    // threshold of 3600 and 900 passed, 2700 are left and the bar stands at 0.75, sinking towards
    // 0.
    const double left = garage.rewardRefreshThreshold - garage.adBoosterLastRefreshTime;
    rewardsRefreshTimeText->SetText(UIController::GetSecondsAsHMS(left));
    progressBar->SetValue(static_cast<float>(left / garage.rewardRefreshThreshold));
    gemText->SetText(UpperCase(ScriptLocalization::General::Claimed()) + "<br><size=70%>" +
                     UpperCase(ScriptLocalization::General::Refreshing()));
  } else {
    claimButton->Object().SetActive(true);
    const int count = GarageController::GetAdBoostClaimCount();
    rewardsRefreshTimeText->SetText(
        fmt::format("{}/{}", count, GarageController::kCashBoostsPerPeriod));
    // Here the bar fills instead of sinking: 1 claim of a possible 4 would give 0.25. The cast
    // comes before the division, which between integers would drop the fraction.
    progressBar->SetValue(static_cast<float>(count) / GarageController::kCashBoostsPerPeriod);
    gemText->SetText("x30");
  }
  // Kept for `ClaimReward`, which tests the amount last shown to the player and does not ask the
  // garage again.
  rewardAmount = GarageController::GetCashBoostAmount();
  claimButtonText->SetText("<sprite=2>" + UIController::GetNumberAsString(rewardAmount, 1));
}

void AdBoosterUI::ClaimReward() {
  // Stops here so that nobody watches a video for a boost of nothing.
  if (rewardAmount == 0) {
    UIController::instance->Notify(ScriptLocalization::NoCashToBoost());
    return;
  }
  WatchForReward(AdType::CashBoost);
}

}  // namespace game
