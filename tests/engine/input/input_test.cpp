/*
 * Feeds raw events to an Input and checks what a game sees frame by frame. Push only queues;
 * BeginFrame takes events from the queue and stops where a second change to the same key or touch
 * would hide the first. That is why several tests begin more frames than they push batches.
 * Virtual controls are the exception, as their changes show at once.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(InputTest, ADoubleClickWithinOneFrameIsSpreadOverFour) {
  Input input;
  for (int click = 0; click < 2; ++click) {
    input.Push(PointerPressed{{10, 20}});
    input.Push(PointerMoved{{12, 20}});
    input.Push(PointerReleased{{15, 20}});
  }
  for (int click = 0; click < 2; ++click) {
    input.BeginFrame();
    EXPECT_TRUE(input.WasPointerPressed());
    // The move to 12 waits for the next frame, so the press is seen where it happened.
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    input.BeginFrame();
    ASSERT_TRUE(input.WasPointerReleased());
    // From 10 to 15: the move held back and the release count together.
    EXPECT_EQ(input.Touches()[0].delta, Vec2(5, 0));
  }
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, TheShortestKeyPressIsHeldForAFrameAndRepeatsAreNoPresses) {
  Input input;
  input.Push(KeyPressed{Key::Space});
  input.Push(KeyReleased{Key::Space});
  input.Push(KeyPressed{Key::Up});
  input.BeginFrame();
  EXPECT_TRUE(input.WasPressed(Key::Space) && input.IsHeld(Key::Space));
  input.BeginFrame();
  EXPECT_TRUE(input.WasReleased(Key::Space) && !input.IsHeld(Key::Space));
  // No release came in between, so this is the keyboard repeating and not a new press.
  input.Push(KeyPressed{Key::Up});
  input.BeginFrame();
  EXPECT_TRUE(input.IsHeld(Key::Up) && !input.WasPressed(Key::Up));
}

TEST(InputTest, KeysTypedIntoAFieldReachNothingElseEvenAfterItCloses) {
  Input input;
  input.SetTyping(true);
  input.Push(TextTyped{"é"});
  input.Push(KeyPressed{Key::Escape});
  input.BeginFrame();
  EXPECT_THAT(input.Keystrokes(), testing::ElementsAre(Keystroke("é"), Keystroke(Key::Escape)));
  EXPECT_FALSE(input.WasPressed(Key::Escape));

  input.SetTyping(false);
  // Escape was not released since it closed the field, so this is still the same stroke and must
  // not trigger anything in the game.
  input.Push(KeyPressed{Key::Escape});
  input.BeginFrame();
  EXPECT_FALSE(input.WasPressed(Key::Escape));
}

TEST(InputTest, LosingTheWindowCancelsTouchesAndLetsKeysGo) {
  Input input;
  input.Push(PointerPressed{{1, 1}, 3});
  input.Push(KeyPressed{Key::Left});
  input.Push(InputLost{});
  // The first frame shows the touch beginning, the second its cancelling, though both were queued
  // together.
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_EQ(input.FindTouch(3)->phase, TouchPhase::Cancelled);
  EXPECT_FALSE(input.IsHeld(Key::Left));
}

TEST(InputTest, AVirtualButtonReportsItsEdgesForOneFrame) {
  Input input;
  VirtualControls& controls = input.Virtual();
  // Releasing a button that is not held leaves no edge.
  controls.Release("Action");
  EXPECT_FALSE(controls.WasReleased("Action"));
  controls.Press("Action");
  EXPECT_TRUE(controls.WasPressed("Action"));
  // Ends the edge but not the hold.
  input.BeginFrame();
  EXPECT_TRUE(controls.IsHeld("Action") && !controls.WasPressed("Action"));
  controls.Release("Action");
  EXPECT_TRUE(controls.WasReleased("Action"));
  input.BeginFrame();
  EXPECT_FALSE(controls.WasReleased("Action"));
}

}  // namespace
}  // namespace engine
