/*
 * Opens popups in a running city through the calls, buttons and keys that the game itself uses,
 * and checks after each step which are open and in what order. PopupsTest holds the readers of the
 * shared UI state, EveryPopupTest adds a player at one of two stages, and RatingTest triggers the
 * rating question at a chosen phase. The tests advance the game between opening and tapping, since
 * a popup needs time to settle before it answers. Several tests also rely on what happens at once,
 * before any settling, so an added wait can change what they prove.
 */
#include <gmock/gmock.h>

#include "engine/camera/touch_camera.h"
#include "engine/content/load.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "services/offers/offers_controller.h"
#include "support/in_city_test.h"
#include "support/interface_check.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/popup_follow_ups.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using engine::Key;
using test::Label;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupsTest : public test::InCityTest {
 protected:
  // Keeps the order of OpenPopups, from the back of the screen to the front. Matched with
  // ElementsAre, it proves the stacking and also that nothing else is open.
  static std::vector<PopupType> OpenTypes() {
    std::vector<PopupType> types;
    for (const Ref<UIPopup>& popup : Ui().OpenPopups()) types.push_back(popup->type);
    return types;
  }

  // The city's camera is disabled while a popup is up, so this tells whether the last one has
  // given the screen back.
  static bool CameraIsFree() { return Ui().mobileTouchCamera->IsEnabled(); }

  // Settles before the tap and not after it, so the caller sees the state that the tap leaves at
  // once.
  void Press(const std::string& label) {
    LetPopupsSettle();
    Tap(Label(label));
  }
};

/// How far the player has come when the popups are opened.
enum class Stage { FreshCity, SecondLeague };

class EveryPopupTest : public PopupsTest, public testing::WithParamInterface<Stage> {
 protected:
  // The city has to be up first, because the way to the second league goes through its
  // controllers.
  void SetUp() override {
    PopupsTest::SetUp();
    if (GetParam() == Stage::SecondLeague) PlayOnToTheSecondLeague();
  }

  /// Every car and look in the garage, points to spend, the story played and the league won.
  void PlayOnToTheSecondLeague() {
    FinishFirstCityStory();
    PlayerInventoryController& inventory = *PlayerInventoryController::instance;
    for (const Ref<CarData>& car : GarageController::instance->playerCarsData) {
      inventory.AddCarToInventory(car->id);
    }
    const auto catalog = engine::LoadAsset<CarCustomizationsCatalogAsset>("customizations/catalog");
    for (const Ref<CarCustomizationAsset>& look : catalog->availableCustomizations) {
      inventory.AddCustomizationToInventory(*look, 5);
    }
    for (const CurrencyType type :
         {CurrencyType::Gems, CurrencyType::RacingPoints, CurrencyType::PrestigePoints}) {
      ThePlayer().AddCurrency(type, 1e6);
    }
    // Levelling up changes the city too, which the check of currentLevel confirms before the wait
    // for that city's mission begins.
    LeagueController::Instance->LeagueLevelUp();
    ClearTheScreen();
    ASSERT_EQ(Flow().currentLevel, "QTV_Tycoon2v2");
    // The new city's welcome is paid a little after the arrival, and its story moves on.
    RunUntil([] { return MissionController::instance->ActiveMissionId() == "openoasisoil"; }, 30);
    RunFor(1);
    ClearTheScreen();
    // Cash is left out of the loop above and paid here, after the change of city, so that nothing
    // on the way there can touch the sum.
    ThePlayer().AddCurrency(CurrencyType::Cash, 1e9);
  }
};

// Walks through the whole enum, so a newly added popup type is covered without a change here.
TEST_P(EveryPopupTest, OpensFitsEveryScreenAndLeavesNothingBehind) {
  for (const PopupType type : EnumValues<PopupType>()) {
    SCOPED_TRACE(EnumName(type));
    const Ref<UIPopup> popup = Ui().Popup(type, {.cancelEvent = [] {}});
    // A type that does not open at this stage is passed over, not failed.
    if (!popup) continue;
    RunFor(1);
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(popup->Object()), IsEmpty());
    Ui().DismissAll();
    LetPopupsSettle();
    // The reference turns false once its object is destroyed. A popup that was merely hidden would
    // still count as true here.
    EXPECT_FALSE(popup);
  }
}

INSTANTIATE_TEST_SUITE_P(PopupsTest, EveryPopupTest,
                         testing::Values(Stage::FreshCity, Stage::SecondLeague),
                         [](const testing::TestParamInfo<Stage>& stage) {
                           // Names the two runs, so a failure reads SecondLeague instead of an
                           // index.
                           return stage.param == Stage::FreshCity ? "FreshCity" : "SecondLeague";
                         });

// A link opens beside the game, where the player may not see it: the screen says what became of it.
TEST_F(PopupsTest, ALinkSaysWhereItOpenedOrThatItCouldNot) {
  // The first entry spells out std::pair because the list's element type is deduced from it; the
  // bare braces after it then convert.
  for (const auto& [url, said] : {std::pair("https://example.org/terms", "Opened in your browser."),
                                  {"mailto:help@example.org", "Opened in your mail program."},
                                  {"file:///etc/passwd", "This device could not open the link."}}) {
    UIPopup::OpenURL(url);
    RunFor(0.5);
    Expect(Label(said));
    // The message has to be gone 4.5 seconds after the link was opened, before the next link puts
    // up its own.
    RunFor(4);
    ExpectAbsent(Label(said));
  }
}

TEST_F(PopupsTest, TheFinanceManagersBadgeFitsEveryVideoButton) {
  // Has to be set before the popups open, as the badge is looked for on a freshly opened one.
  SaveStore().SetDataBool(DataType::FinanceManagerActive, true, GameState::GlobalData);
  for (const PopupType type : {PopupType::YesNo, PopupType::IdleCoins}) {
    SCOPED_TRACE(EnumName(type));
    const Ref<UIPopup> popup =
        Ui().Popup(type, {.yesEvent = [] {}, .cancelEvent = [] {}, .adType = AdType::FastService});
    ASSERT_TRUE(popup);
    RunFor(1);
    const Ref<SceneObject> badge = popup->Object().FindDescendant("FinanceManager");
    ASSERT_TRUE(badge) << "it shows";
    // Its words end inside the badge's margin, short of the button's edge.
    const engine::Rect inside = badge->GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Rect words = badge->Find("Label")->GetComponent<engine::UiRect>()->ScreenRect();
    // The overlap equals the words only if they lie wholly inside. Words from 10 to 110 in a badge
    // from 0 to 100 would overlap from 10 to 100, and the check would fail.
    EXPECT_EQ(inside.Intersection(words), words);
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(popup->Object()), IsEmpty());
    Ui().DismissAll();
    LetPopupsSettle();
  }
}

TEST_F(PopupsTest, OneOfATypeIsOpenAndEscapeClosesTheNewestFirst) {
  const Ref<UIPopup> first = Ui().Popup(PopupType::RacingStart);
  // Asking for a type that is already open gives back null and leaves the first one up.
  EXPECT_FALSE(Ui().Popup(PopupType::RacingStart));
  Ui().Popup(PopupType::YesNo);
  // Closes a popup that is not in front; YesNo above it has to stay. Escape then takes
  // Notification, the newest, and YesNo is left.
  first->Hide();
  Ui().Popup(PopupType::Notification);
  PressKey(Key::Escape);
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::YesNo));
  // One popup is still open, so the camera stays locked until the second Escape.
  EXPECT_FALSE(CameraIsFree());
  PressKey(Key::Escape);
  EXPECT_TRUE(CameraIsFree());
}

TEST_F(PopupsTest, EscapeWithNothingOpenAsksBeforeQuitting) {
  PressKey(Key::Escape);
  Press("Cancel");
  EXPECT_FALSE(WantsToQuit());
  // The cancelled question has to come again, not be taken as already answered.
  PressKey(Key::Escape);
  Press("Quit");
  EXPECT_TRUE(WantsToQuit());
}

TEST_F(PopupsTest, ADoubleTapAnswersOnceAndALateHideSparesTheNextPopup) {
  int answers = 0;
  const Ref<UIPopup> first = Ui().Popup(PopupType::YesNo, {.yesEvent = [&] { ++answers; }});
  Press("OK");
  // Tapped without settling, so it lands while the popup is still closing from the first tap.
  Tap(Label("OK"));
  EXPECT_EQ(answers, 1);

  const Ref<UIPopup> second = Ui().Popup(PopupType::YesNo);
  // A hide on a popup that has already closed may act on that object alone. If it looked the popup
  // up by type, it would close the second one.
  first->Hide();
  EXPECT_EQ(Ui().FindPopup(PopupType::YesNo), second);
}

TEST_F(PopupsTest, ClosingSavesTheGame) {
  const Ref<UIPopup> popup = Ui().Popup(PopupType::YesNo);
  SaveStore().SetData("Mark", "kept", kGlobal);
  popup->Hide();
  // Nothing runs between the hide and this line, so the save has to happen within Hide itself.
  EXPECT_EQ(SavedRecord().data["global"]["Mark"], "kept");
}

// Three lines are asked for at once, yet one bubble shows at a time. A closing line runs its own
// action and opens its own screen: "Two" has neither, hence 1 and 3, and RacingStart waits for the
// end of "Three".
TEST_F(PopupsTest, DialoguesTakeTurnsAndEachKeepsItsOwnSequel) {
  const Ref<CharacterData> manager = CharacterController::instance->managerCharacterData;
  std::vector<int> actions;
  Ui().Dialogue("One", manager, {}, [&] { actions.push_back(1); });
  Ui().Notify("Two");
  Ui().Dialogue("Three", manager, PopupType::RacingStart, [&] { actions.push_back(3); });
  for (const char* line : {"One", "Two", "Three"}) {
    ASSERT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));
    EXPECT_EQ(Ui().OpenPopups()[0]->question->GetText(), line);
    Press("GO");
  }
  EXPECT_THAT(actions, ElementsAre(1, 3));
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::RacingStart));
}

TEST_F(PopupsTest, AScreenThatOpensWhileSomebodySpeaksStaysUnderTheSpeechBubble) {
  const Ref<CharacterData> manager = CharacterController::instance->managerCharacterData;
  // LeaguePrestige is this line's sequel. When the line closes, the sequel and the waiting second
  // line come up together, with the bubble in front.
  Ui().Dialogue("A race is due", manager, PopupType::LeaguePrestige);
  Ui().Notify("And another thing");
  Press("GO");
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::LeaguePrestige, PopupType::CharacterDialogue));
  // A covered button cannot be tapped.
  Press("GO");
  Ui().Popup(PopupType::Settings);
  Ui().Notify("Last one");
  // Opened after the bubble but placed beneath it, directly above Settings.
  Ui().Popup(PopupType::TrackUpgrade);
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::LeaguePrestige, PopupType::Settings,
                                       PopupType::TrackUpgrade, PopupType::CharacterDialogue));
  // Escape takes what is in front, which here is the bubble, although TrackUpgrade was opened
  // later.
  PressKey(Key::Escape);
  EXPECT_THAT(OpenTypes(),
              ElementsAre(PopupType::LeaguePrestige, PopupType::Settings, PopupType::TrackUpgrade));
}

TEST_F(PopupsTest, ATapBesideTheBubblePutsTheLineAwayAndTheScreenUnderItAnswersAgain) {
  int went = 0;
  Ui().Popup(PopupType::Settings);
  Ui().Dialogue("Mission complete!", CharacterController::instance->managerCharacterData, {},
                [&] { ++went; });
  LetPopupsSettle();
  Tap(test::Target("CharacterDialogue/Overlay"));
  LetPopupsSettle();
  // Put away as the back key does: its "GO" did not run.
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::Settings));
  EXPECT_EQ(went, 0);
  // The tap reaches Credits only if no overlay is left over Settings.
  Press("Credits");
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::Settings, PopupType::Credits));
}

TEST_F(PopupsTest, ATapOnAButtonBesideTheBubblePutsTheLineAwayAndPressesIt) {
  // Two lines are needed: the first tap then has a successor to bring up, and the second has none.
  Ui().Notify("Mission complete!");
  Ui().Notify("And the next thing");
  LetPopupsSettle();
  // The HUD's Car button, under the dimming.
  const engine::Vec2 car{60, 1200};
  // The next line takes the screen: the tap was for the one that went.
  Drag(car, car);
  LetPopupsSettle();
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));
  // The last one goes, and the car screen opens with it.
  Drag(car, car);
  LetPopupsSettle();
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::MyCar));
}

// The idle earnings come over the manager's line; their gem offer, short of gems, opens the shop.
TEST_F(PopupsTest, AScreenOpenedOverABubbleThatIsCoveredComesToTheFront) {
  Ui().Notify("Mission complete");
  Ui().Popup(PopupType::IdleCoins, {.cancelEvent = [] {}, .disableBackButton = true});
  // The bubble is already covered by IdleCoins, so slipping the shop in beneath the bubble would
  // hide it behind both. It goes on top instead.
  Ui().Popup(PopupType::IAPStore);
  EXPECT_THAT(OpenTypes(),
              ElementsAre(PopupType::CharacterDialogue, PopupType::IdleCoins, PopupType::IAPStore));
  LetPopupsSettle();
  Tap(test::Target("IAPStore/Content/Close"));
  LetPopupsSettle();
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue, PopupType::IdleCoins));
}

TEST_F(PopupsTest, HidingAllLeavesOpenWhatTheirClosingOpens) {
  Ui().Notify("One");
  Ui().Notify("Two");
  Ui().Popup(PopupType::YesNo);
  // Closes what is open at the time of the call. Closing "One" brings up "Two", which has to
  // survive the same call and keep the camera locked.
  Ui().HidePopups();
  ASSERT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));
  EXPECT_EQ(Ui().OpenPopups()[0]->question->GetText(), "Two");
  EXPECT_FALSE(CameraIsFree());
}

TEST_F(PopupsTest, AShopsOfferWaitsForTheLineBeingSaidAndComesAtALaterClose) {
  FinishFirstCityStory();
  // Cleared by hand, so that an offer is still due whatever the story has already shown.
  OffersController::instance->popupShownThisSession = false;
  Ui().Notify("Mission complete!");
  FollowUpOnClosed(PopupType::DepartmentUpgrade);
  // An offer held back by a line must not use up the session's showing, or the later close would
  // bring nothing.
  EXPECT_FALSE(OffersController::instance->popupShownThisSession);
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::PopupOffer));
  Press("GO");
  ClearTheScreen();
  FollowUpOnClosed(PopupType::DepartmentUpgrade);
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::PopupOffer));
}

class RatingTest : public PopupsTest {
 protected:
  // Dismisses first, so a question left from an earlier call cannot count as an answer to this
  // one. It then reports the close of a shop's screen directly, without opening that screen.
  static bool IsAskedInPhase(int phase) {
    Ui().DismissAll();
    ThePlayer().GetPlayer().phase = phase;
    FollowUpOnClosed(PopupType::DepartmentUpgrade);
    return Ui().IsPopupOpen(PopupType::YesNo);
  }
};

TEST_F(RatingTest, ALongTimePlayerIsAskedOnceARunUntilAnswered) {
  // The question starts above phase 120, so 120 itself is still too early.
  EXPECT_FALSE(IsAskedInPhase(120));
  EXPECT_TRUE(IsAskedInPhase(121));
  // Not answered, only dismissed, yet it does not come again in the same run.
  EXPECT_FALSE(IsAskedInPhase(121));

  RestartGame();
  EnterCity();
  ClearTheScreen();
  ASSERT_TRUE(IsAskedInPhase(121));
  // An answer is kept across the restart, unlike the dismissal in the first run: the last check
  // finds no question.
  Press("1-3");
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));

  RestartGame();
  EnterCity();
  EXPECT_FALSE(IsAskedInPhase(121));
}

TEST_F(RatingTest, AHappyPlayerIsSentToTheStoreAndThanked) {
  ASSERT_TRUE(IsAskedInPhase(121));
  // A high rating leads to a second question, whose "Rate us" opens the store; the log is where
  // the test sees the link.
  Press("4-5");
  Press("Rate us");
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));
  EXPECT_THAT(ReadFile("log.txt"), testing::HasSubstr("pistonpark.example/store"));
}

}  // namespace
}  // namespace game
