/*
 * The consent questions and the pause popup are driven as a player would, by taps, keys, restarts
 * and lost focus. Answers are checked in the save and in the level reached: the level name stays
 * empty until both questions are answered and then becomes Splash. Restarting between steps shows
 * which answers were kept.
 */
#include <gmock/gmock.h>

#include "support/in_city_test.h"
#include "support/interface_check.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using test::Label;
using Mode = GameController::Mode;

constexpr std::string_view kGlobal = GameState::GlobalData;

class ConsentTest : public test::GameTest {
 protected:
  // Both questions come as the Notification popup, so one lookup serves for either; it gives an
  // empty reference when none is open.
  static Ref<UIPopup> Question() {
    return UIController::instance->FindPopup(PopupType::Notification);
  }
  static std::string Saved(DataType key) { return SaveStore().GetData(key, kGlobal); }
  static const std::string& Level() { return GameController::instance->currentLevel; }

  void Answer(const std::string& label) {
    // The popup gets time to appear before its layout is checked and the button tapped.
    RunFor(0.3);
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(Question()->Object()), testing::IsEmpty());
    Tap(Label(label));
  }

  void StartAgain() {
    Restart();
    RunFor(0.5);
  }
};

TEST_F(ConsentTest, NothingStartsUntilBothQuestionsAreAnswered) {
  RunFor(1);
  // Escape must not dismiss the question: Answer still finds its button right after.
  PressKey(engine::Key::Escape);
  Answer("Continue");
  EXPECT_EQ(Saved(DataType::TermsAccepted), "true");

  StartAgain();
  PressKey(engine::Key::Escape);
  EXPECT_EQ(Level(), "");
  // The first answer was saved, so the restart goes straight to the second question.
  Answer("I agree");
  EXPECT_EQ(Level(), "Splash");

  StartAgain();
  EXPECT_FALSE(Question());
  EXPECT_EQ(Saved(DataType::GDPRAccepted), "true");
}

TEST_F(ConsentTest, LeavingWhileReadingOnCountsAsRefusing) {
  Answer("Continue");
  Answer("More info");
  StartAgain();
  EXPECT_FALSE(Question());
  // Neither answer was tapped on the longer text, and still a refusal is stored and the question
  // does not return.
  EXPECT_EQ(Saved(DataType::GDPRAccepted), "false");
}

TEST_F(ConsentTest, TheLongerExplanationTakesEitherAnswer) {
  Answer("Continue");
  Answer("More info");
  Answer("I agree");
  EXPECT_EQ(Saved(DataType::GDPRAccepted), "true");

  // Asked again with the game running, a refusal replaces the earlier consent and leaves the level
  // as it is.
  GameController::instance->ShowGDPRPopup();
  Answer("More info");
  Answer("No, thanks");
  EXPECT_EQ(Saved(DataType::GDPRAccepted), "false");
  EXPECT_EQ(Level(), "Splash");
}

using ChangedConsentTest = test::InCityTest;

TEST_F(ChangedConsentTest, TheGameComesBackThroughTheSplashWithNothingDoubled) {
  RunFor(20);
  const std::string city = Flow().currentLevel;
  // A copy, so the time played afterwards does not change it.
  const Player before = ThePlayer().GetPlayer();
  // Two notices are waiting when the question comes; none of them may be left after the return to
  // the splash.
  Ui().Notify("One");
  Ui().Notify("Two");
  Flow().ShowGDPRPopup();
  LetPopupsSettle();
  Tap(Label("I agree"));
  FinishLoading();
  EXPECT_EQ(Flow().currentGameMode, Mode::Splash);
  EXPECT_EQ(Flow().currentLevel, "Splash");
  EXPECT_FALSE(GameController::IsSceneLoaded(city) || Ui().baseUI->IsActive());
  EXPECT_THAT(Ui().OpenPopups(), testing::IsEmpty());

  EnterCity();
  RunFor(10);
  EXPECT_EQ(Flow().currentLevel, city);
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  // Ten seconds of play must add about 10. Anything counting twice after the return would add
  // about 20.
  EXPECT_NEAR(ThePlayer().GetPlayer().timePlayed, before.timePlayed + 10, 2);
}

class PauseTest : public test::InCityTest {
 protected:
  void SetUp() override {
    InCityTest::SetUp();
    AddFile("scenes/Oval", R"({"children": []})");
    // The scene file has to exist before the race is loaded.
    Flow().LoadRacing("Oval");
    ClearTheScreen();
  }

  void LoseFocus() {
    world->SetFocused(false);
    world->SetFocused(true);
  }
};

TEST_F(PauseTest, ARaceWaitsUntilThePopupIsClosedInAnyWay) {
  for (const char* close : {"tap \"Continue\"", "key Escape", "tap YesNo/Content/Close"}) {
    LoseFocus();
    RunFor(1);
    // RunFor goes on while the scale is 0, so the popup can still open and be closed.
    EXPECT_EQ(Time::Scale(), 0) << close;
    Play(close);
    EXPECT_EQ(Time::Scale(), 1) << close;
    // The popup must be gone before focus is lost again in the next round.
    LetPopupsSettle();
  }
}

TEST_F(PauseTest, TimeNeverStopsWithoutThePopup) {
  LoseFocus();
  PressKey(engine::Key::Escape);
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 1);

  // The pause question is itself a YesNo popup. With another of that type already open, losing
  // focus must not stop time, as closing that one would not start it again.
  Ui().Popup(PopupType::YesNo);
  LoseFocus();
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
