/*
 * Asks the player for a rating in two steps, both built on the YesNo popup. The first asks for a
 * range of stars; only the higher range leads on to the second, which offers to open the store
 * page. Each answer reports its own analytics event. Either answer to the first question marks the
 * player as having rated, whatever follows in the second.
 */
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "platform/services/remote_settings.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using platform::RemoteSettings;

constexpr int kDefaultRatingPhase = 120;
constexpr std::string_view kDefaultStorePage = "https://pistonpark.example/store";

// The comparison is strict: with a threshold of 120, phase 120 is still too early and 121 passes.
bool HasPlayedLongEnough() {
  return PlayerController::instance->GetPlayer().phase >
         RemoteSettings::Get().GetInt("RatingPlayerPhaseThreshold", kDefaultRatingPhase);
}

void Report(std::string_view event) { AnalyticsController::instance->LogCustomEvent(event); }

void OnLiked() {
  Report("RateGame4to5Stars");
  PlayerController::instance->SetPlayerRating(true);
  // Popup refuses a type that is already open, and this is a second YesNo, so the first must no
  // longer count as open when this runs.
  UIController::instance->ShowRatingRequestStorePopup();
}

void OnDisliked() {
  UIController::instance->Notify(ScriptLocalization::PopUp_RateGame::Notification());
  Report("RateGame1to3Stars");
  PlayerController::instance->SetPlayerRating(true);
}

void OpenStorePage() {
  UIPopup::OpenURL(RemoteSettings::Get().GetString("GameURLAndroid", kDefaultStorePage));
  Report("RateGameYes");
  UIController::instance->Notify(ScriptLocalization::Notification::RatingGiven());
}

}  // namespace

// All three conditions must hold: no rating recorded, not asked in this session, and far enough
// into the game.
bool UIController::IsRatingDue() {
  const PlayerController& player = *PlayerController::instance;
  return !player.GetPlayer().hasRated && !player.ratingPopupShownThisSession &&
         HasPlayedLongEnough();
}

// Checks only the phase again. A caller that must not ask twice has to consult IsRatingDue first.
void UIController::ShowRatingPopup() {
  if (!HasPlayedLongEnough()) return;
  // Set before the popup opens, so IsRatingDue turns false at once and does not wait for an
  // answer.
  PlayerController::instance->ratingPopupShownThisSession = true;
  Popup(PopupType::YesNo, {.question = ScriptLocalization::PopUp_RateGame::Description(),
                           .icon = Sprite::Named("star"),
                           .yesEvent = OnLiked,
                           .cancelEvent = OnDisliked,
                           .okButtonText = "4-5",
                           .cancelButtonText = "1-3",
                           .subtitle = ScriptLocalization::PopUp_RateGame::Title()});
}

void UIController::ShowRatingRequestStorePopup() {
  Popup(PopupType::YesNo,
        {.question = ScriptLocalization::PopUp_RateGame::RedirectDescription(),
         .icon = Sprite::Named("heart"),
         .yesEvent = OpenStorePage,
         .cancelEvent = [] { Report("RateGameNo"); },
         .okButtonText = ScriptLocalization::PopUp_RateGame::StoreRedirectButton(),
         .cancelButtonText = ScriptLocalization::General::Skip(),
         .subtitle = ScriptLocalization::PopUp_RateGame::Title()});
}

}  // namespace game
