#include <gmock/gmock.h>

#include "engine/camera/touch_camera.h"
#include "engine/ui/graphics/text.h"
#include "support/in_city_test.h"
#include "support/interface_check.h"
#include "tycoon_ui/characters/character_controller.h"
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
  static std::vector<PopupType> OpenTypes() {
    std::vector<PopupType> types;
    for (const Ref<UIPopup>& popup : Ui().OpenPopups()) types.push_back(popup->type);
    return types;
  }

  static bool CameraIsFree() { return Ui().mobileTouchCamera->IsEnabled(); }

  void Press(const std::string& label) {
    LetPopupsSettle();
    Tap(Label(label));
  }
};

TEST_F(PopupsTest, EveryPopupOpensFitsEveryScreenAndLeavesNothingBehind) {
  for (const PopupType type : EnumValues<PopupType>()) {
    SCOPED_TRACE(EnumName(type));
    const Ref<UIPopup> popup = Ui().Popup(type, {.cancelEvent = [] {}});
    if (!popup) continue;
    RunFor(1);
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(popup->Object()), IsEmpty());
    Ui().DismissAll();
    LetPopupsSettle();
    EXPECT_FALSE(popup);
  }
}

TEST_F(PopupsTest, OneOfATypeIsOpenAndEscapeClosesTheNewestFirst) {
  const Ref<UIPopup> first = Ui().Popup(PopupType::RacingStart);
  EXPECT_FALSE(Ui().Popup(PopupType::RacingStart));
  Ui().Popup(PopupType::YesNo);
  first->Hide();
  Ui().Popup(PopupType::Notification);
  PressKey(Key::Escape);
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::YesNo));
  EXPECT_FALSE(CameraIsFree());
  PressKey(Key::Escape);
  EXPECT_TRUE(CameraIsFree());
}

TEST_F(PopupsTest, EscapeWithNothingOpenAsksBeforeQuitting) {
  PressKey(Key::Escape);
  Press("Cancel");
  EXPECT_FALSE(WantsToQuit());
  PressKey(Key::Escape);
  Press("Quit");
  EXPECT_TRUE(WantsToQuit());
}

TEST_F(PopupsTest, ADoubleTapAnswersOnceAndALateHideSparesTheNextPopup) {
  int answers = 0;
  const Ref<UIPopup> first = Ui().Popup(PopupType::YesNo, {.yesEvent = [&] { ++answers; }});
  Press("OK");
  Tap(Label("OK"));
  EXPECT_EQ(answers, 1);

  const Ref<UIPopup> second = Ui().Popup(PopupType::YesNo);
  first->Hide();
  EXPECT_EQ(Ui().FindPopup(PopupType::YesNo), second);
}

TEST_F(PopupsTest, ClosingSavesTheGame) {
  const Ref<UIPopup> popup = Ui().Popup(PopupType::YesNo);
  SaveStore().SetData("Mark", "kept", kGlobal);
  popup->Hide();
  EXPECT_EQ(SavedRecord().data["global"]["Mark"], "kept");
}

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

TEST_F(PopupsTest, HidingAllLeavesOpenWhatTheirClosingOpens) {
  Ui().Notify("One");
  Ui().Notify("Two");
  Ui().Popup(PopupType::YesNo);
  Ui().HidePopups();
  ASSERT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));
  EXPECT_EQ(Ui().OpenPopups()[0]->question->GetText(), "Two");
  EXPECT_FALSE(CameraIsFree());
}

class RatingTest : public PopupsTest {
 protected:
  static bool IsAskedInPhase(int phase) {
    Ui().DismissAll();
    ThePlayer().GetPlayer().phase = phase;
    FollowUpOnClosed(PopupType::DepartmentUpgrade);
    return Ui().IsPopupOpen(PopupType::YesNo);
  }
};

TEST_F(RatingTest, ALongTimePlayerIsAskedOnceARunUntilAnswered) {
  EXPECT_FALSE(IsAskedInPhase(120));
  EXPECT_TRUE(IsAskedInPhase(121));
  EXPECT_FALSE(IsAskedInPhase(121));

  RestartGame();
  EnterCity();
  ClearTheScreen();
  ASSERT_TRUE(IsAskedInPhase(121));
  Press("1-3");
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));

  RestartGame();
  EnterCity();
  EXPECT_FALSE(IsAskedInPhase(121));
}

TEST_F(RatingTest, AHappyPlayerIsSentToTheStoreAndThanked) {
  ASSERT_TRUE(IsAskedInPhase(121));
  Press("4-5");
  Press("Rate us");
  EXPECT_THAT(OpenTypes(), ElementsAre(PopupType::CharacterDialogue));
  EXPECT_THAT(ReadFile("log.txt"), testing::HasSubstr("pistonpark.example/store"));
}

}  // namespace
}  // namespace game
