/*
 * Fills the daily challenge popup and the nick popup, and passes their button taps on. Enabling
 * the challenge view subscribes to the leaderboard controller's events, asks it to load the day's
 * info and paints whatever is already known, so the widgets are filled once at once and again when
 * data arrives. The start button begins hidden and follows the player's energy once a race token
 * or an energy change is reported. The nick view works on its own: each finished edit is checked
 * and passed on, and confirming closes the popup only for an acceptable nick.
 */
#include "tycoon_ui/challenge/race_challenge_view_ui.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/challenge/daily_challenge_energy.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// The controller must exist before either view is enabled, as the pointer is used without a check.
LeaderboardController& Leaderboard() { return *LeaderboardController::instance; }

// Both handlers do nothing, so the opened popup reports no answer back to this view.
void Open(PopupType type) {
  UIController::instance->Popup(type, {.yesEvent = [] {}, .cancelEvent = [] {}});
}

}  // namespace

void RaceChallengeViewUI::Describe(Schema<RaceChallengeViewUI>& schema) {
  schema.Required("dailyChallengeTitle", &RaceChallengeViewUI::dailyChallengeTitle);
  schema.Required("statusText", &RaceChallengeViewUI::statusText);
  schema.Required("timeLeftText", &RaceChallengeViewUI::timeLeftText);
  schema.Required("playerNickText", &RaceChallengeViewUI::playerNickText);
  schema.Required("startRaceButton", &RaceChallengeViewUI::startRaceButton);
  // Optional, unlike its neighbours, hence the null checks where the car selection is shown and
  // hidden.
  schema.Field("carSelectUI", &RaceChallengeViewUI::carSelectUI);
  schema.Required("carIcon", &RaceChallengeViewUI::carIcon);
  schema.Required("carTitle", &RaceChallengeViewUI::carTitle);
  schema.Required("carLevel", &RaceChallengeViewUI::carLevel);
  schema.Action("StartDailyRace", &RaceChallengeViewUI::StartDailyRace);
  schema.Action("ShowRewardTiers", &RaceChallengeViewUI::ShowRewardTiers);
  schema.Action("RenamePlayer", &RaceChallengeViewUI::RenamePlayer);
  schema.Action("ShowCarSelectUI", &RaceChallengeViewUI::ShowCarSelectUI);
  schema.Action("HideCarSelectUI", &RaceChallengeViewUI::HideCarSelectUI);
}

void RaceChallengeViewUI::OnEnable() {
  LeaderboardController& leaderboard = Leaderboard();
  log::Info("Enabling race challenge view");
  ListenWhileEnabled(LeaderboardController::OnLeaderboardDataUpdatedEvent,
                     &RaceChallengeViewUI::UpdateGUI);
  ListenWhileEnabled(LeaderboardController::UIInfoEvent, &RaceChallengeViewUI::UpdateUI);
  // Put in the waiting state before the load below, since an answer that came during that call
  // would otherwise be hidden again.
  startRaceButton->SetActive(false);
  // `UpdateInfo` shows the timer again, but only once there is race data.
  timeLeftText->Object().SetActive(false);
  statusText->Object().SetActive(true);
  statusText->SetTerm({"General/LoadingDailyRaceInfo"});
  ListenWhileEnabled(leaderboard.myEnergy->AmountUpdatedEvent,
                     &RaceChallengeViewUI::EnableStartButton);
  // Comes after the event listeners, so that whatever is raised during the load already reaches
  // this view.
  leaderboard.LoadDailyChallengeInfo(true);
  ListenWhileEnabled(GameController::OnTickEvent, &RaceChallengeViewUI::OnTick);
  UpdateInfo(leaderboard.currentMap);
  // Sets the time now, as the text would otherwise keep its old value until the next tick event.
  OnTick();

  log::Info("Enabling race challenge view claims");
  if (leaderboard.prizesReadyToClaim) {
    log::Info("Getting permission to claim");
    // The popup opens from the callback, after permission is given. The callback captures `this`,
    // so it is tied to the view's life.
    leaderboard.GetPermissionToClaim(leaderboard.prizeIdReadyToClaim,
                                     WhileAlive([this] { ClaimRewards(); }));
  }
}

// Without race data it returns before touching a widget, so what was shown stays. Can be called
// repeatedly, as each call reads everything afresh.
void RaceChallengeViewUI::UpdateInfo(Ref<RaceData> raceData) {
  if (!raceData) {
    log::Error("raceData is null!");
    return;
  }
  dailyChallengeTitle->SetText(raceData->title);
  timeLeftText->Object().SetActive(true);
  playerNickText->SetText(PlayerController::instance->GetPlayer().GetNick());

  RaceController& race = *RaceController::instance;
  const std::vector<Car>& cars = GarageController::instance->playerCars;
  // Not only display: a locked selection is replaced in the race controller itself by the player's
  // first car. With no cars owned, the selection is left alone.
  if (!race.GetCurrentCarInstance().IsUnlocked() && !cars.empty()) {
    race.SetCurrentCar(cars.front().data);
  }
  // Read again after the possible switch, so that the widgets show the car now selected.
  const Car car = race.GetCurrentCarInstance();
  if (!car.data) return;
  carIcon->sprite = car.data->icon;
  carTitle->SetText(car.data->title);
  carLevel->SetText(ToText(car.GetLevel()));
}

void RaceChallengeViewUI::UpdateGUI() {
  log::Info("Updating GUI");
  UpdateInfo(Leaderboard().currentMap);
}

// Only the race token ends the loading message; other states are ignored.
void RaceChallengeViewUI::UpdateUI(LeaderboardController::stateInfo stateInfo,
                                   const LeaderboardController::Package&) {
  if (stateInfo != LeaderboardController::stateInfo::raceTokenReceived) return;
  statusText->Object().SetActive(false);
  EnableStartButton();
}

void RaceChallengeViewUI::EnableStartButton() {
  const bool hasEnergy = Leaderboard().myEnergy->Amount() > 0;
  // Touches the button only when its state changes: energy going from 3 to 2 does nothing, from 1
  // to 0 hides it.
  if (startRaceButton->IsActive() != hasEnergy) startRaceButton->SetActive(hasEnergy);
}

void RaceChallengeViewUI::OnTick() {
  timeLeftText->SetText(UIController::GetSecondsAsHMS(Leaderboard().challengeTimer));
}

void RaceChallengeViewUI::StartDailyRace() {
  Leaderboard().StartCurrentDailyRace();
  AnalyticsController::instance->LogCustomEvent("RaceChallengeStarted");
}

void RaceChallengeViewUI::ClaimRewards() {
  log::Info("Showing claim rewards popup");
  Open(PopupType::LeaderboardRewardsView);
}

void RaceChallengeViewUI::ShowRewardTiers() {
  log::Info("Showing reward tiers");
  Open(PopupType::LeaderboardRewardTiersView);
}

void RaceChallengeViewUI::RenamePlayer() { Open(PopupType::PlayerNickInput); }

void RaceChallengeViewUI::ShowCarSelectUI() {
  if (carSelectUI) carSelectUI->SetActive(true);
}

void RaceChallengeViewUI::HideCarSelectUI() {
  if (carSelectUI) carSelectUI->SetActive(false);
  // The selected car may have changed while the selection was open, so its icon, title and level
  // are read again.
  UpdateInfo(Leaderboard().currentMap);
}

void PlayerNickInputView::Describe(Schema<PlayerNickInputView>& schema) {
  schema.Required("mainInputField", &PlayerNickInputView::mainInputField);
  schema.Field("hint", &PlayerNickInputView::hint);
  schema.Action("Confirm", &PlayerNickInputView::Confirm);
}

void PlayerNickInputView::OnEnable() {
  // Filled before subscribing, so only edits made from here on reach `UpdateNick`.
  mainInputField->SetText(PlayerController::instance->GetPlayer().GetNick());
  if (hint) hint->Object().SetActive(false);
  endEdit =
      mainInputField->onEndEdit.Subscribe([this](const std::string& text) { UpdateNick(text); });
}

// The callback captures `this`; dropping the handle keeps it from running while the view is
// disabled.
void PlayerNickInputView::OnDisable() { endEdit = {}; }

void PlayerNickInputView::UpdateNick(const std::string& nick) {
  const bool acceptable = LeaderboardController::IsAcceptableNick(nick);
  if (hint) hint->Object().SetActive(!acceptable);
  LeaderboardController::instance->UpdatePlayerNick(nick);
  // One name for the player: the online half shows it too.
  if (acceptable && nick != PlayerProfile::local().Name) PlayerProfile::Rename(nick);
}

void PlayerNickInputView::Confirm() {
  // Tapping the button can leave the edit open, so it is ended first and the last typed text is
  // the one judged.
  if (mainInputField->IsEditing()) mainInputField->EndEdit();
  if (!LeaderboardController::IsAcceptableNick(mainInputField->GetText())) {
    if (hint) hint->Object().SetActive(true);
    // A second tap within the 0.3 seconds would otherwise start its punch from a scaled field,
    // which could then settle at the wrong size.
    tween::CompleteAll(&mainInputField->Object());
    tween::PunchScale(&mainInputField->Object(), Vec3{0.06f}, 0.3f);
    return;
  }
  if (const Ref<UIPopup> popup = Object().GetComponentInParent<UIPopup>()) popup->Hide();
}

}  // namespace game
