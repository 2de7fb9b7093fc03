/*
 * Gets the player's answers on the terms and on targeted ads before the start-up goes on.
 * AskForConsent skips what the save store already holds; accepting the terms leads to the ad
 * question, and its answers pass through ContinueAfterConsent to InitializeAfterGDPR. Answers are
 * kept in the global scope and saved as they are given, so a later start asks only for what has no
 * record.
 */
#include "engine/core/unicode.h"
#include "engine/core/wall_clock.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

namespace terms = ScriptLocalization::PopUp_EULA;

// The answers hold for the player in every city, so they do not go under the level that scopes a
// city's values.
constexpr std::string_view kGlobal = GameState::GlobalData;
constexpr std::string_view kNotAnswered = "0";
constexpr std::string_view kPrivacyIcon = "emoji:🔒 on badge/blue";

PopupLink TermsLink() {
  return {platform::Settings::Get().Address("termsOfUse", "https://pistonpark.example/terms"),
          ScriptLocalization::General::EULA()};
}

PopupLink PrivacyLink() {
  return {platform::Settings::Get().Address("privacyPolicy", "https://pistonpark.example/privacy"),
          terms::PrivacyPolicy()};
}

void Report(std::string_view event) { AnalyticsController::instance->LogEvent(event); }

void SaveAnswer(DataType question, DataType date, bool accepted) {
  SaveStore().SetData(question, accepted ? "true" : "false", kGlobal);
  SaveStore().SetDataTime(date, engine::WallClock::Get().Now(), kGlobal);
  // Saved at once rather than at the next pause, so the answer is on record even if the game
  // closes while the following popup is open.
  SaveStore().SaveGame();
}

void SaveAdConsent(bool given) { SaveAnswer(DataType::GDPRAccepted, DataType::GDPRDate, given); }

void Ask(PopupOptions question) {
  // The start-up goes on only from the callbacks of a question, so the back button must not
  // dismiss it unanswered.
  question.disableBackButton = true;
  UIController::instance->Popup(PopupType::Notification, question);
}

}  // namespace

void GameController::AskForConsent() {
  if (!SaveStore().GetDataBool(DataType::TermsAccepted, kGlobal)) return ShowEULAPopup();
  log::Info("Terms have been accepted {}, continuing.",
            SaveStore().GetData(DataType::TermsDate, kGlobal));
  // Tests the date and not the answer: a refusal is stored as false together with a date, and
  // would otherwise be asked again at every start.
  if (SaveStore().GetData(DataType::GDPRDate, kGlobal, kNotAnswered) == kNotAnswered) {
    return ShowGDPRPopup();
  }
  InitializeAfterGDPR();
}

void GameController::ShowEULAPopup() {
  Report("Terms_EULA_Show");
  log::Info("Terms have not been accepted, showing popup.");
  const auto accept = WhileAlive([this] {
    SaveAnswer(DataType::TermsAccepted, DataType::TermsDate, true);
    Report("Terms_EULA_Accept");
    ShowGDPRPopup();
  });
  // No cancelEvent is given, so accepting is the only answer that leads on to the ad question.
  Ask({.question = terms::EULAMessage(),
       .yesEvent = accept,
       .okButtonText = engine::unicode::ToUpper(ScriptLocalization::General::Continue()),
       .cancelButtonText = {},
       .learnMore = TermsLink(),
       .learnMore2 = PrivacyLink()});
}

void GameController::ShowGDPRPopup() {
  Report("Terms_GDPR_Show");
  log::Info("Updating GDPR consent.");
  const auto accept = WhileAlive([this] {
    SaveAdConsent(true);
    Report("Terms_GDPR_Accept");
    // Goes through the routine instead of straight to InitializeAfterGDPR, because this popup can
    // also be opened in mid-game, with a level to leave first.
    StartRoutine(ContinueAfterConsent());
  });
  // Whoever leaves while reading on has not consented.
  const auto readOn = WhileAlive([this] {
    // This also stores a date, so a player who closes the game at the next popup counts as having
    // declined and is not asked at the next start.
    SaveAdConsent(false);
    Report("Terms_GDPR_ShowMoreInfo");
    ShowGDPRMoreInfoPopup();
  });
  Ask({.question = terms::TargetedAdsMessage(),
       .icon = Sprite::Named(kPrivacyIcon),
       .yesEvent = accept,
       .cancelEvent = readOn,
       .okButtonText = terms::IAgree(),
       .cancelButtonText = terms::MoreInfo(),
       .subtitle = terms::PopupTitle()});
}

void GameController::ShowGDPRMoreInfoPopup() {
  log::Info("Updating GDPR consent.");
  // Makes one callback for each button. The answer is captured by value, so both follow the same
  // path and differ only in what they save.
  const auto answer = [this](bool given) {
    return WhileAlive([this, given] {
      SaveAdConsent(given);
      StartRoutine(ContinueAfterConsent());
    });
  };
  Ask({.question = terms::TargetedAdsMessage2(),
       .icon = Sprite::Named(kPrivacyIcon),
       .yesEvent = answer(true),
       .cancelEvent = answer(false),
       .okButtonText = terms::IAgree(),
       .cancelButtonText = terms::Decline(),
       .subtitle = terms::PopupTitle(),
       .learnMore = PrivacyLink()});
}

// A consent that is changed in mid-game ends the session as quitting would, so that the controllers
// start again without a city running under them.
Routine GameController::ContinueAfterConsent() {
  while (loadingLevel) co_await NextFrame();
  // No level yet means the first start-up, with nothing to save or leave. Otherwise the save comes
  // before LeaveLevel, since SaveOnLeaving still asks the garage about uncollected coins. The wait
  // above matters too: during a load SaveOnLeaving would skip that step.
  if (!currentLevel.empty()) {
    SaveOnLeaving();
    LeaveLevel();
    currentGameMode = Mode::Splash;
  }
  InitializeAfterGDPR();
}

}  // namespace game
