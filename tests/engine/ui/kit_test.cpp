/*
 * Drives the gallery's widgets through simulated taps, keys and typed text, and checks their
 * values, events and appearance. A test begins with the Showroom popup open on its options page,
 * so the constructor's order counts: the popup has to be opened before a tab inside it can be
 * tapped. The time scale stays 0, so whatever moves here, such as the caret or a turning model,
 * must run without scaled time.
 */
#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/paint/painter.h"
#include "support/allocation_counter.h"
#include "support/interface_check.h"
#include "support/interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The gallery's popup, open on its page of options while the game's time stands still.
class KitTest : public test::InterfaceTest {
 protected:
  KitTest() {
    Time::SetScale(0);
    Show(R"({"template": "gallery/interface"})");
    Tap("OpenShowroom");
    Tap("OptionsTab");
  }

  // heard is kept by reference and must outlive the events. There is one recording slot, so one
  // event is followed at a time.
  template <class T>
  void Record(Event<T>& event, std::vector<T>& heard) {
    recording = event.Subscribe([&heard](T value) { heard.push_back(value); });
  }

  void Press(Key key) {
    Do(KeyPressed{key});
    Do(KeyReleased{key});
  }

  Subscription recording;
};

TEST_F(KitTest, EveryPageFitsEveryScreen) {
  for (const char* tab : {"ShopTab", "OptionsTab", "TextTab"}) {
    Tap(tab);
    // Keeps a tap that went astray from passing off another page as this one.
    ASSERT_TRUE(The<Toggle>(tab)->IsOn());
    EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(The("Showroom")->Object()), IsEmpty()) << tab;
  }
  // An open popup would cover the buttons beneath it, which the check reports, so the whole canvas
  // waits until it is closed.
  Tap("Close");
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(*canvas), IsEmpty());
}

TEST_F(KitTest, AnUnchangedInterfaceIsNotLaidOutOrShapedAgainAndAllocatesNothing) {
  Painter painter;
  const auto frame = [&] {
    RunFrames();
    painter.Begin({720, 1280}, {720, 1280});
    Interface::Get().Paint(painter);
  };
  // Warms up, so that one-off work is over before the counters are read.
  RunFor(1);
  frame();
  frame();
  const Interface::Work before = Interface::Get().work;
  EXPECT_EQ(test::CountAllocations(frame), 0);
  EXPECT_EQ(Interface::Get().work, before);

  // Moving the slider shapes no text, so the ribbon accounts for the single extra.
  The<Slider>("Volume")->SetValue(3);
  canvas->FindDescendant("Ribbon")->GetComponentInChildren<Text>()->SetText("Changed");
  frame();
  EXPECT_EQ(Interface::Get().work.textsShaped, before.textsShaped + 1);
}

TEST_F(KitTest, AButtonIsGreyWhileOffAndKeepsItsAuthoredListeners) {
  const Ref<Button> close = The<Button>("Close");
  close->SetStyle(ButtonStyle::Purple);
  close->SetInteractable(false);
  EXPECT_EQ(The<Panel>("Close")->color, The<Panel>("GreyButton")->color);
  close->SetInteractable(true);
  EXPECT_EQ(The<Panel>("Close")->color, The<Panel>("PurpleButton")->color);
  // Clears the listeners added in code; the click must still close the popup through the authored
  // one.
  close->onClick.UnsubscribeAll();
  close->Click();
  EXPECT_FALSE(The("Showroom")->Object().IsActive());
}

TEST_F(KitTest, TogglesNotifyOnlyOfChangesAndATabStaysChosen) {
  std::vector<bool> heard;
  Record(The<Toggle>("Music")->onChanged, heard);
  // Music is on already, so this is no change; the tap then turns it off.
  The<Toggle>("Music")->SetOn(true);
  Tap("Music");
  EXPECT_THAT(heard, ElementsAre(false));

  Tap("OptionsTab");
  EXPECT_TRUE(The("OptionsPage")->Object().IsActive());
  EXPECT_FALSE(The("ShopPage")->Object().IsActive());
}

TEST_F(KitTest, ASliderFollowsTheFingerWithinItsLimits) {
  const Ref<Slider> volume = The<Slider>("Volume");
  Do(PointerPressed{AreaOf("Volume").Center()});
  EXPECT_EQ(volume->Value(), 5);
  EXPECT_NEAR(AreaOf("Handle").Center().x, AreaOf("Volume").Center().x, 0.01);
  Do(PointerMoved{{2000, 0}});
  EXPECT_EQ(volume->Value(), 10);
  // std::clamp would pass a NaN on, as comparisons with it are false; the slider has to fall back
  // to 0.
  volume->SetValue(std::nanf(""));
  EXPECT_EQ(volume->Value(), 0);
}

TEST_F(KitTest, ADropdownListsItsOptionsOverEverythingUntilATap) {
  std::vector<int> heard;
  Record(The<Dropdown>("Quality")->onChanged, heard);
  Tap("Quality");
  // This tap lands on Music but just closes the list: the toggle stays on and onChanged stays
  // silent.
  TapAt(AreaOf("Music").Center());
  EXPECT_TRUE(The<Toggle>("Music")->IsOn());

  Tap("Quality");
  const Ref<SceneObject> items = The("Quality")->Object().Find("List/Items");
  ASSERT_EQ(items->ChildCount(), 3);
  TapAt(items->Child(2).Position());
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_FALSE(items->IsActiveInHierarchy());
  EXPECT_EQ(The("Quality")->Object().GetComponentInChildren<Text>()->GetText(), "High");
}

TEST_F(KitTest, AFieldEditsWholeCharactersAndEndsOnEnterEscapeOrATouchElsewhere) {
  std::vector<std::string> ended;
  Record(The<InputField>("Nick")->onEndEdit, ended);
  Tap("Nick");
  // The line break is dropped and the tag stays literal. Left puts the caret before the
  // exclamation mark, and Backspace takes the whole ë, which is two bytes in UTF-8.
  Do(TextTyped{"<b>Zoë\n!"});
  Press(Key::Left);
  Press(Key::Backspace);
  Press(Key::Enter);
  EXPECT_EQ(The("Nick")->Object().GetComponentInChildren<Text>()->PlainText(), "<b>Zo!");

  Tap("Nick");
  Do(TextTyped{"oops"});
  // Escape restores the text from before this edit, still reports its end, and is used up, so
  // Input does not show it as pressed.
  Do(KeyPressed{Key::Escape});
  EXPECT_FALSE(Input::Get().WasPressed(Key::Escape));

  Tap("Nick");
  // Six characters are there already, so 34 of these 60 fit, 40 in all.
  Do(TextTyped{std::string(60, 'w')});
  EXPECT_TRUE(AreaOf("Nick").Contains(The("Caret")->Object().Position()));
  Tap("Volume");
  EXPECT_THAT(ended, ElementsAre("<b>Zo!", "<b>Zo!", "<b>Zo!" + std::string(34, 'w')));
  EXPECT_FALSE(Input::Get().IsTyping());
}

// The caret blinks while the field has the keyboard, lit for most of each blink and at once after
// every keystroke, and is gone once the edit ends.
TEST_F(KitTest, AFieldShowsItsCaretWhileEditing) {
  const Ref<SceneObject> caret = The("Caret")->Object();
  // The blink may work through the scale, so an active caret can still be invisible.
  const auto lit = [&] { return caret->IsActiveInHierarchy() && caret->LocalScale().x > 0; };
  EXPECT_FALSE(lit());
  Tap("Nick");
  EXPECT_TRUE(lit());
  int litFrames = 0;
  int frames = 0;
  for (; frames < 120; ++frames) {
    RunFrames();
    litFrames += lit() ? 1 : 0;
  }
  EXPECT_GT(litFrames, frames * 6 / 10);
  EXPECT_LT(litFrames, frames) << "it blinks";
  RunUntil([&] { return !lit(); });
  Do(TextTyped{"a"});
  EXPECT_TRUE(lit());
  Press(Key::Enter);
  EXPECT_FALSE(lit());
}

TEST_F(KitTest, AModelInAListIsDrawnTurning) {
  Tap("ShopTab");
  const auto picture = [&] {
    RunFor(1);
    return Graphics::Get().Capture().pixels;
  };
  // Stops the panels' shine, which could make two pictures differ even if the model stood still.
  for (const Ref<Panel>& panel : canvas->GetComponentsInChildren<Panel>()) panel->shineEvery = 0;
  EXPECT_TRUE(picture() != picture());
}

}  // namespace
}  // namespace engine
