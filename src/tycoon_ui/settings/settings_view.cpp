/*
 * Runs the settings screen together with its toggles and choice buttons. Changes to settings are
 * written through the player controller, and the toggles and buttons redraw on that controller's
 * settings event, so they need not know of each other. Sign-in requests go to the account
 * controller, and the screen follows the account system's events. The support mail is built as a
 * link, and the debug actions are passed to the game, league, player and UI controllers.
 */
#include "tycoon_ui/settings/settings_view.h"

#include "accounts/bridge/account_system_controller.h"
#include "accounts/library/account_system.h"
#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/device_info.h"
#include "platform/storage/settings.h"
#include "services/audio/audio_controller.h"
#include "services/shop/iap_controller.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/leagues/league_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kDebugCash = 1e17;
constexpr float kDebugGems = 1000;
constexpr std::string_view kSupportAddressName = "supportEmail";
constexpr std::string_view kSupportAddress = "support@pistonpark.example";
constexpr std::string_view kSupportSubjectName = "supportEmailSubject";
constexpr std::string_view kSupportSubject = "Piston Park support";

/// Form encoding, with the spaces that it writes as "+" as "%20" instead.
std::string EscapeForLink(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // Plain char may be signed, and std::isalnum is undefined for negative values, so the byte is
    // made unsigned first. This matters for text outside ASCII: "é" in UTF-8 is the bytes C3 and
    // A9 and comes out as "%C3%A9".
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) || character == '-' || character == '_' || character == '.' ||
        character == '*') {
      escaped += character;
    } else {
      // Two digits are required after the percent sign, hence the padding: a line feed becomes
      // "%0A" and a space "%20".
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

// The instance is dereferenced directly, so the player controller has to exist before a caller
// gets here.
PlayerController& ThePlayer() { return *PlayerController::instance; }

}  // namespace

// Subject and body are escaped because a bare "&" would end the field: "A & B" becomes
// "A%20%26%20B". The address goes in as it is and must already be fit for a link.
std::string SupportEmailLink(std::string_view address, std::string_view subject,
                             std::string_view body) {
  return fmt::format("mailto:{}?subject={}&body={}", address, EscapeForLink(subject),
                     EscapeForLink(body));
}

void SettingsView::Describe(Schema<SettingsView>& schema) {
  schema.Required("versionText", &SettingsView::versionText);
  schema.Field("ACSFacebookLoginStatus", &SettingsView::ACSFacebookLoginStatus);
  schema.Field("cloudSaveButtonLabel", &SettingsView::cloudSaveButtonLabel);
  schema.Field("ACSFacebookConnectionImage", &SettingsView::ACSFacebookConnectionImage);
  schema.Field("connectedBG", &SettingsView::connectedBG);
  schema.Field("disconnectedBG", &SettingsView::disconnectedBG);
  schema.Field("cloudSaveContainer", &SettingsView::cloudSaveContainer);
  schema.Field("restorePurchasesButton", &SettingsView::restorePurchasesButton);
  schema.Action("ToggleMusic", &SettingsView::ToggleMusic);
  schema.Action("ToggleSound", &SettingsView::ToggleSound);
  schema.Action("ToggleHaptics", &SettingsView::ToggleHaptics);
  schema.Action("SetQualityLow", &SettingsView::SetQualityLow);
  schema.Action("SetQualityHigh", &SettingsView::SetQualityHigh);
  schema.Action("SetQualityUltra", &SettingsView::SetQualityUltra);
  schema.Action("LoginToFacebook", &SettingsView::LoginToFacebook);
  schema.Action("LogOutFacebook", &SettingsView::LogOutFacebook);
  schema.Action("LoginToGoogle", &SettingsView::LoginToGoogle);
  schema.Action("LogoutGoogle", &SettingsView::LogoutGoogle);
  schema.Action("LoginToApple", &SettingsView::LoginToApple);
  schema.Action("LogoutApple", &SettingsView::LogoutApple);
  schema.Action("ShowGDPRConsentUpdate", &SettingsView::ShowGDPRConsentUpdate);
  schema.Action("ShowCredits", &SettingsView::ShowCredits);
  schema.Action("SendSupportEmail", &SettingsView::SendSupportEmail);
  schema.Action("RestoreAppleIAPs", &SettingsView::RestoreAppleIAPs);
  schema.Action("DebugLeagueUp", &SettingsView::DebugLeagueUp);
  schema.Action("DebugLeagueDown", &SettingsView::DebugLeagueDown);
  schema.Action("DebugResetProgress", &SettingsView::DebugResetProgress);
  schema.Action("DebugAddCash", &SettingsView::DebugAddCash);
  schema.Action("DebugAddCurrency", &SettingsView::DebugAddCurrency);
  schema.Action("DebugAddLeaguePoints", &SettingsView::DebugAddLeaguePoints);
  schema.Action("DebugAddTotalRP", &SettingsView::DebugAddTotalRP);
  schema.Action("DebugAddGems", &SettingsView::DebugAddGems);
  schema.Action("DebugHideUI", &SettingsView::DebugHideUI);
  schema.Action("DebugSkipMission", &SettingsView::DebugSkipMission);
  schema.Action("DebugCompleteBossRaces", &SettingsView::DebugCompleteBossRaces);
  schema.Action("DebugGoToEventCity", &SettingsView::DebugGoToEventCity);
}

void SettingsView::OnEnable() {
  ListenWhileEnabled(kestrova::AccountSystem::OnLoggedIn, &SettingsView::UpdateUI);
  // A failed sign-in redraws too, so the label and button show the state that the account system
  // is really in.
  ListenWhileEnabled(kestrova::AccountSystem::OnLogInFailed, &SettingsView::UpdateUI);
  ListenWhileEnabled(kestrova::AccountSystem::OnLoggedOut, &SettingsView::UpdateUI);
  // A second platform connects to the account rather than logging in.
  ListenWhileEnabled(kestrova::AccountSystem::OnAccountConnect, &SettingsView::UpdateUI);
  if (restorePurchasesButton) restorePurchasesButton->SetActive(false);
}

void SettingsView::OnStart() { UpdateUI(); }

void SettingsView::UpdateUI() {
  // The account part is drawn where its container exists, and the version line in any case. The
  // widgets inside are optional one by one.
  if (cloudSaveContainer) {
    // A missing account system counts as not connected.
    const bool connected = kestrova::AccountSystem::Instance &&
                           kestrova::AccountSystem::Instance->IsLoggedInToPlatform(
                               kestrova::AccountPlatform::Facebook);
    if (ACSFacebookConnectionImage) {
      ACSFacebookConnectionImage->sprite = connected ? connectedBG : disconnectedBG;
    }
    if (ACSFacebookLoginStatus) {
      namespace general = ScriptLocalization::General;
      ACSFacebookLoginStatus->SetText(connected ? general::Last_saved() : general::Not_connected());
    }
    if (cloudSaveButtonLabel) {
      // This label is given the name of a localised term, while the status label above is given
      // finished text.
      cloudSaveButtonLabel->SetTerm({connected ? "Settings/SignOut" : "Settings/SignIn"});
    }
  }
  // The whole id is also the player's key to the daily challenge's web API, so a screenshot shows
  // only enough to tell players apart; the support mail carries all of it.
  versionText->SetText(fmt::format("V.{} | ID: {}", platform::DeviceInfo::Get().appVersion,
                                   PlayerProfile::LoggedId(ThePlayer().GetGUID())));
}

// A setting that was never saved counts as on, so its first flip turns it off. SettingsToggle
// reads with the same default; if the two differed, a fresh toggle would show the opposite of what
// a tap changes.
void SettingsView::Flip(SettingType setting) {
  ThePlayer().SetSettingBool(setting, !ThePlayer().GetSettingBool(setting, true));
}

void SettingsView::ToggleMusic() {
  // The new value is stored before the audio controller is called, because SetMusic is given no
  // value of its own. ToggleSound keeps the same order.
  Flip(SettingType::Music);
  AudioController::instance->SetMusic();
}

void SettingsView::ToggleSound() {
  Flip(SettingType::Sound);
  AudioController::instance->SetSounds();
}

// Haptics has no controller to inform here; storing the setting is the whole change.
void SettingsView::ToggleHaptics() { Flip(SettingType::HapticFeedback); }

// The level goes to the renderer for immediate effect, to the player's settings, and to the local
// profile.
void SettingsView::SetQuality(int level) {
  engine::Graphics::Get().quality = engine::Quality{level};
  ThePlayer().SetSettingInt(SettingType::QualityLevel, level);
  // The profile gets its copy once it is loaded; before that the player's settings alone hold the
  // choice.
  if (PlayerProfile::IsLocalLoaded()) PlayerProfile::local().quality = level;
}

// A sign-in button signs out while its platform is signed in; the screen redraws on the events.
void SettingsView::LoginToFacebook() {
  // Without an account controller a tap does nothing. The Google and Apple buttons follow the same
  // pattern, each with its own flag.
  if (!AccountSystemController::instance) return;
  AccountSystemController& accounts = *AccountSystemController::instance;
  if (accounts.loggedInFacebook) {
    accounts.LogOutFacebook();
  } else {
    accounts.LogInToFacebook();
  }
}

// Signs out without asking the flag, unlike the button above, which chooses a direction.
void SettingsView::LogOutFacebook() {
  if (AccountSystemController::instance) AccountSystemController::instance->LogOutFacebook();
}

void SettingsView::LoginToGoogle() {
  if (!AccountSystemController::instance) return;
  AccountSystemController& accounts = *AccountSystemController::instance;
  if (accounts.loggedInGoogle) {
    accounts.LogOutGoogle();
  } else {
    accounts.LogInToGoogle();
  }
}

void SettingsView::LogoutGoogle() {
  if (AccountSystemController::instance) AccountSystemController::instance->LogOutGoogle();
}

void SettingsView::LoginToApple() {
  if (!AccountSystemController::instance) return;
  AccountSystemController& accounts = *AccountSystemController::instance;
  if (accounts.loggedInApple) {
    accounts.LogoutAppleId();
  } else {
    accounts.LoginToAppleId();
  }
}

void SettingsView::LogoutApple() {
  if (AccountSystemController::instance) AccountSystemController::instance->LogoutAppleId();
}

void SettingsView::ShowGDPRConsentUpdate() { GameController::instance->ShowGDPRPopup(); }

void SettingsView::ShowCredits() { UIController::instance->Popup(PopupType::Credits); }

void SettingsView::SendSupportEmail() {
  const platform::DeviceInfo& device = platform::DeviceInfo::Get();
  const platform::Settings& settings = platform::Settings::Get();
  // The text is written plain, since SupportEmailLink escapes it later; escaping it here as well
  // would encode the percent signs a second time. The line breaks are CR LF, the form that mail
  // links use, and arrive as "%0D%0A".
  const std::string body = fmt::format(
      "Write your message here.\r\n----------------\r\nGame Info (please don't modify, these will "
      "help us solve possible issues)\r\nPlatform: {}\r\nPlatform version: {}\r\nDevice: "
      "{}\r\nVersion: {}\r\nPlayer ID: {}",
      device.platformName, device.systemText, device.model, device.appVersion,
      ThePlayer().GetGUID());
  // The address and the subject are looked up in the platform settings by name, with the built-in
  // text passed along.
  UIPopup::OpenURL(SupportEmailLink(settings.Address(kSupportAddressName, kSupportAddress),
                                    settings.Key(kSupportSubjectName, kSupportSubject), body));
}

void SettingsView::RestoreAppleIAPs() {
  if (IAPController::instance) IAPController::instance->RestorePurchases();
}

void SettingsView::DebugLeagueUp() {
  // Goes up by claiming the reward for clearing the league, whereas going down has a call of its
  // own.
  if (LeagueController::Instance) LeagueController::Instance->ClaimLeagueClearReward();
}

void SettingsView::DebugLeagueDown() {
  if (LeagueController::Instance) LeagueController::Instance->LeagueLevelDown();
}

void SettingsView::DebugAddTotalRP() {
  if (LeagueController::Instance) LeagueController::Instance->DebugAddTotalRP();
}

void SettingsView::DebugCompleteBossRaces() {
  if (LeagueController::Instance) LeagueController::Instance->DebugCompleteBossRaces();
}

void SettingsView::DebugResetProgress() {
  // The save is reset first, so that the load at the end starts from the reset progress. The
  // screens are dismissed in between, before the new game is set up.
  SaveStore().PrestigeReset();
  // The screens and the lines waiting to be said belong to the progress that is gone.
  UIController::instance->DismissAll();
  GameController::instance->LoadGame();
}

void SettingsView::DebugAddCurrency(float amount) {
  GameController::instance->DebugAddCurrency(amount);
}

void SettingsView::DebugAddLeaguePoints(float amount) {
  GameController::instance->DebugAddLeaguePoints(amount);
}

void SettingsView::DebugAddCash() { ThePlayer().AddCurrency(CurrencyType::Cash, kDebugCash); }

void SettingsView::DebugAddGems() { GameController::instance->DebugAddGems(kDebugGems); }

void SettingsView::DebugHideUI() { UIController::instance->HideTycoonUI(); }

void SettingsView::DebugSkipMission() { GameController::instance->DebugCompleteCurrentMission(); }

void SettingsView::DebugGoToEventCity() {
  // As from the world map: the seasonal city becomes the league being played, so that its own
  // story, races and boss come with it.
  const Ref<LeagueData> league = EventController::instance->eventLeague;
  // With no event league, or a league without a city, there is no scene to load and the current
  // game goes on.
  if (!league || !league->city) return;
  // The league is initialised after the load has been accepted. A refused load therefore leaves
  // the league being played untouched.
  if (GameController::instance->LoadLevel(league->city->sceneName, true)) {
    LeagueController::Instance->Initialize(league);
  }
}

void SettingsToggle::Describe(Schema<SettingsToggle>& schema) {
  schema.Required("settingType", &SettingsToggle::type);
  schema.Required("toggle", &SettingsToggle::toggle);
  schema.Action("Toggle", &SettingsToggle::Toggle);
}

void SettingsToggle::OnCreate() {
  // The parent may still be inactive when the toggle is created, so the search has to include
  // inactive objects.
  settingsView = Object().GetComponentInParent<SettingsView>(Inactive::Include);
  UpdateUI();
}

void SettingsToggle::OnEnable() {
  ListenWhileEnabled(PlayerController::OnSettingsUpdated, &SettingsToggle::UpdateUI);
  // Changes made while the toggle was disabled were not heard, so it reads the setting again on
  // enabling.
  UpdateUI();
}

void SettingsToggle::UpdateUI() {
  // Setting the toggle with a notification would call Toggle, which would flip the stored setting
  // and undo the change being shown.
  toggle->SetOnWithoutNotify(ThePlayer().GetSettingBool(type, true));
}

// The value is ignored because the view flips what is stored instead of taking over the toggle's
// state. This works as long as both agree, which UpdateUI sees to. Calls that arrive while the
// toggle is inactive, or without a settings view, change nothing.
void SettingsToggle::Toggle(bool /*value*/) {
  if (!IsActiveAndEnabled() || !settingsView) return;
  switch (type) {
    case SettingType::Music:
      return settingsView->ToggleMusic();
    case SettingType::Sound:
      return settingsView->ToggleSound();
    case SettingType::HapticFeedback:
      return settingsView->ToggleHaptics();
    // Quality is a level and not an on/off setting, so a toggle leaves it alone.
    case SettingType::QualityLevel:
      return;
  }
}

void SettingsButton::Describe(Schema<SettingsButton>& schema) {
  schema.Required("key", &SettingsButton::key);
  schema.Field("buttonType", &SettingsButton::type);
  schema.Field("selectedValue", &SettingsButton::selectedValue);
  schema.Field("selectedMark", &SettingsButton::selectedMark);
}

void SettingsButton::OnCreate() {
  // The button has to be found before the redraw, which returns at once without it.
  button = GetComponent<Button>();
  UpdateUI();
}

void SettingsButton::OnEnable() {
  ListenWhileEnabled(PlayerController::OnSettingsUpdated, &SettingsButton::UpdateUI);
  UpdateUI();
}

void SettingsButton::UpdateUI() {
  if (!button) return;
  // An Int button works as one choice of several: it is locked and marked while its value is the
  // stored one. With 2 stored, the button for 2 cannot be pressed and the one for 1 can. The
  // fallback of -1 leaves buttons with values from 0 up unselected until something is saved.
  if (type == Type::Int) {
    const bool selected = ThePlayer().GetSettingInt(key, -1) == selectedValue;
    button->SetInteractable(!selected);
    if (selectedMark) selectedMark->SetActive(selected);
  } else {
    // For the other type the setting decides whether the button can be pressed at all, and one
    // never saved counts as on.
    button->SetInteractable(ThePlayer().GetSettingBool(key, true));
  }
}

}  // namespace game
