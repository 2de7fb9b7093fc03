/*
 * Drives the settings popup of a running city through its own widgets and checks what reaches the
 * save store, the audio source, the player and the loaded level. Nearly every case calls Open
 * first; it fills the popup and view that Part and Interactable read, so those helpers work only
 * after it. The debug cases switch the shared platform settings to debug before they open the
 * popup and switch them back as their last step. The support link case builds a plain string and
 * needs no city.
 */
#include "platform/storage/settings.h"

#include "accounts/bridge/account_system_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "platform/device_info.h"
#include "services/audio/audio_controller.h"
#include "support/in_city_test.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/settings/settings_view.h"

namespace game {
namespace {

class SettingsTest : public test::InCityTest {
 protected:
  // Lets the popup settle before the view is taken, so that lookups and taps meet it at rest. A
  // second call, as in the debug test, replaces both references with those of the new popup.
  void Open() {
    popup = Ui().Popup(PopupType::Settings);
    LetPopupsSettle();
    view = popup->GetComponent<SettingsView>();
  }
  // Searches below the popup by bare name. A name that is not found gives an empty Ref, which the
  // debug test relies on; the other callers dereference the result at once and need the name to
  // exist.
  Ref<SceneObject> Part(std::string_view name) const {
    return popup->Object().FindDescendant(name);
  }
  bool Interactable(std::string_view quality) const {
    return Part(quality)->GetComponent<Button>()->IsInteractable();
  }

  Ref<UIPopup> popup;
  Ref<SettingsView> view;
};

TEST_F(SettingsTest, TheSwitchesStartOnAndMusicOffIsStoredAndSilencesAtOnce) {
  Open();
  const Ref<engine::Toggle> music = Part("Music")->GetComponentInChildren<engine::Toggle>();
  EXPECT_TRUE(music->IsOn());
  EXPECT_TRUE(Part("Sound")->GetComponentInChildren<engine::Toggle>()->IsOn());
  music->SetOn(false);
  RunFrames(1);
  // The switch is stored as the text "True" or "False" in the global data, so another key, state
  // or spelling fails here.
  EXPECT_EQ(SaveStore().GetData("PlayerSetting-Music", GameState::GlobalData), "False");
  EXPECT_FALSE(music->IsOn());
  // Exactly zero after a single frame: a gradual fade of the music would fail.
  EXPECT_EQ(AudioController::instance->musicSource->volume, 0);
  music->SetOn(true);
  RunFrames(1);
  EXPECT_EQ(SaveStore().GetData("PlayerSetting-Music", GameState::GlobalData), "True");
}

TEST_F(SettingsTest, TheQualityInUseIsGreyedAndNoneIsWhileNoneIsStored) {
  // With -1 stored no quality button matches, so all three stay enabled. It is written before Open
  // so that the view already finds it.
  ThePlayer().SetSettingInt(SettingType::QualityLevel, -1);
  Open();
  for (const char* quality : {"Low", "High", "Ultra"})
    EXPECT_TRUE(Interactable(quality)) << quality;
  // No frame runs between this call and the checks, so all three buttons must be up to date when
  // it returns.
  view->SetQualityLow();
  EXPECT_FALSE(Interactable("Low"));
  EXPECT_TRUE(Interactable("High"));
  EXPECT_TRUE(Interactable("Ultra"));
  // The grey one is ticked as the choice in use, not left looking out of reach.
  const auto ticked = [&](std::string_view quality) {
    return Part(quality)->Find("Selected")->IsActive();
  };
  EXPECT_TRUE(ticked("Low"));
  EXPECT_FALSE(ticked("High") || ticked("Ultra"));
}

TEST_F(SettingsTest, TheVersionLineNamesTheAppAndThePlayerButShowsNotTheWholeId) {
  // Set before the popup opens, so that the line is built from it. With an id that starts with
  // 7f3a the line reads "V.1.2.3 | ID: 7f3a...".
  platform::DeviceInfo::Get().appVersion = "1.2.3";
  Open();
  // The id is also the player's key to the challenge's web API.
  EXPECT_EQ(Part("Version")->GetComponent<engine::Text>()->PlainText(),
            "V.1.2.3 | ID: " + ThePlayer().GetGUID().substr(0, 4) + "...");
}

TEST(SupportEmailTest, TheLinkEncodesEverySpaceAsPercentTwentyAndNoPlus) {
  // The plus in the body must become %2B, since a bare plus can be read back as a space. The line
  // break becomes %0D%0A and the colon %3A, while the @ of the address stays as it is.
  const std::string link =
      SupportEmailLink("help@example.org", "Piston Park support", "A + B\r\nPlayer ID: x");
  EXPECT_EQ(link,
            "mailto:help@example.org?subject=Piston%20Park%20support"
            "&body=A%20%2B%20B%0D%0APlayer%20ID%3A%20x");
}

TEST_F(SettingsTest, TheSignInButtonSignsInThroughTheSheetAndThenOut) {
  Open();
  const AccountSystemController& bridge = *AccountSystemController::instance;
  Expect(test::Label("Not connected"));
  Tap("SignIn");
  // The sheet does not come up within the tap itself, so the test waits for its name field and
  // then half a second more before tapping it.
  WaitFor("SignInSheet/Content/Frame/Name");
  RunFor(0.5);
  Tap("SignInSheet/Content/Frame/Name");
  Type("ada");
  Tap("SignInSheet/Content/Frame/Password");
  Type("secret");
  Tap(test::Label("Sign in"));
  // Signing in completes while frames run, so the labels are checked only once the controller
  // reports it.
  RunUntil([&] { return bridge.loggedInFacebook; });
  Expect(test::Label("Saves to the cloud"));
  Expect(test::Label("Sign out"));

  // The same button now signs out directly; the absent name field at the end shows that no sheet
  // came up for it.
  Tap("SignIn");
  RunUntil([&] { return !bridge.loggedInFacebook; });
  Expect(test::Label("Not connected"));
  Expect(test::Label("Sign in"));
  ExpectAbsent("SignInSheet/Content/Frame/Name");
}

TEST_F(SettingsTest, TheDebugButtonShowsOnlyInADebugBuildAndLeadsToItsShortcuts) {
  Open();
  EXPECT_FALSE(Part("Debug"));
  // The popup is closed and opened anew, so that the debug flag set in between is in force when it
  // appears.
  Ui().DismissAll();
  LetPopupsSettle();

  platform::Settings::Get().SetDebug(true);
  Open();
  Tap("Settings/Content/Frame/Debug");
  WaitFor("DebugSettings/Content/Frame/Buttons");
  LetPopupsSettle();
  // Balances are read first and compared as differences, so the test does not depend on what the
  // city starts with.
  const double cash = ThePlayer().GetCurrency(CurrencyType::Cash);
  const double leaguePoints = ThePlayer().GetCurrency(CurrencyType::PrestigePoints);
  for (const char* button : {"+ 1M Cash", "+ 500 League points"}) {
    Tap(test::Label(button));
    RunFor(0.3);
  }
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Cash), cash + 1e6);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::PrestigePoints), leaguePoints + 500);

  const double gems = ThePlayer().GetCurrency(CurrencyType::Gems);
  for (const char* button : {"+ Cash", "+ 1000 Gems", "Skip mission"}) {
    Tap(test::Label(button));
    RunFor(0.3);
  }
  // The million from the first round is still in the balance. Doubles near 1e17 lie 16 apart, so
  // the expected sum is added in the order of the taps to round the same way.
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Cash), cash + 1e6 + 1e17);
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), gems + 1000);
  WaitFor(test::Label("Mission complete!*"));
  // The manager's lines on the next mission come over the screen; each is answered.
  Play("repeat 3 dismiss \"GO\"");

  const double points = LeagueController::Instance->totalRPCollected;
  for (const char* button : {"+ Racing points", "Hide the HUD"}) {
    Tap(test::Label(button));
    RunFor(0.3);
  }
  EXPECT_EQ(LeagueController::Instance->totalRPCollected, points + 1000);
  EXPECT_FALSE(Ui().baseUI->IsActive());
  Play("repeat 3 dismiss \"GO\"");
  // Ten products sold, as the day's missions see them.
  const auto sold = [] {
    return StatsManager::instance->playerStats
        .Find("OverallLevelStats-OverallDepartmentStats-ItemsSold")
        ->amount;
  };
  // A float holds whole numbers exactly up to 16,777,216, so for counts below that the step of ten
  // can be compared without a tolerance.
  const float before = sold();
  Tap(test::Label("+ 10 sold"));
  RunFor(0.3);
  EXPECT_EQ(sold(), before + 10);
  // The change of level comes last, because the taps before it need the debug popup of this city.
  Tap(test::Label("Event city"));
  FinishLoading();
  EXPECT_EQ(Flow().currentLevel, "QTV_TycoonHoliday2020");
  platform::Settings::Get().SetDebug(false);
}

TEST_F(SettingsTest, TheResetOfProgressReloadsTheCityWithNoScreenLeftOverIt) {
  platform::Settings::Get().SetDebug(true);
  Open();
  Tap("Settings/Content/Frame/Debug");
  WaitFor("DebugSettings/Content/Frame/Buttons");
  LetPopupsSettle();
  // Gives the reset something to clear; a balance that was zero anyway would prove nothing.
  ThePlayer().AddCurrency(CurrencyType::Cash, 500);
  Tap(test::Label("Reset progress"));
  FinishLoading();
  LetPopupsSettle();
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::Cash), 0);
  for (const PopupType type : {PopupType::Settings, PopupType::DebugSettings}) {
    EXPECT_FALSE(Ui().IsPopupOpen(type)) << engine::EnumName(type);
  }
  platform::Settings::Get().SetDebug(false);
}

}  // namespace
}  // namespace game
