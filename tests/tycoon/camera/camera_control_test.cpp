/*
 * Pushes raw pointer events into the input queue and counts how often an object in the middle of
 * the view is told that it was touched. The fixture spawns a small city with a camera rig and a
 * collider that carries the counter. A test presses, lets time or frames pass, ends the touch and
 * reads the count two frames later.
 */
#include "tycoon/camera/camera_control.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "support/world_test.h"

namespace game {
namespace {

using engine::Input;

class TapCounter : public Component {
 public:
  static void Describe(Schema<TapCounter>& schema) {
    schema.Action("Touched", &TapCounter::Touched);
  }

  void Touched() { ++taps; }

  int taps = 0;
};

constexpr Vec2 kMiddle{360, 640};

class TapPickingTest : public test::WorldTest {
 protected:
  void SetUp() override {
    AddTypes<TapCounter>();
    target = Spawn<TapCounter>(R"({"name": "City", "children": [
      {"template": "park/camera_rig"}, {"name": "Customers"}, {"name": "Cars"},
      {"name": "Target", "components": [
        {"type": "BoxCollider", "size": 8, "isTrigger": true}, {"type": "TapCounter"}]}]})");
    RunFrames(2);
  }

  void Touch(Vec2 from, double seconds, engine::InputEvent end) {
    Input::Get().Push(engine::PointerPressed{from});
    RunFor(seconds);
    Input::Get().Push(std::move(end));
    RunFrames(2);
  }

  Ref<TapCounter> target;
};

TEST_F(TapPickingTest, OnlyAShortStillTouchOnTheObjectPicksIt) {
  const struct {
    const char* what;
    Vec2 from;
    double seconds;
    engine::InputEvent end;
    int taps;
  } cases[] = {
      {"a click", kMiddle, 0.2, engine::PointerReleased{kMiddle}, 1},
      {"held too long", kMiddle, 0.35, engine::PointerReleased{kMiddle}, 0},
      {"moved 29 pixels", kMiddle, 0.1, engine::PointerReleased{kMiddle + Vec2(29, 0)}, 1},
      {"moved 30 pixels", kMiddle, 0.1, engine::PointerReleased{kMiddle - Vec2(30, 0)}, 0},
      {"cancelled", kMiddle, 0.1, engine::InputLost{}, 0},
      {"beside it", {20, 20}, 0.1, engine::PointerReleased{{20, 20}}, 0},
  };
  for (const auto& touch : cases) {
    // One target serves every row, so a count left from the row before would add to this one.
    target->taps = 0;
    Touch(touch.from, touch.seconds, touch.end);
    EXPECT_EQ(target->taps, touch.taps) << touch.what;
  }
}

TEST_F(TapPickingTest, ATouchThatBeginsOnTheInterfaceNeverPicks) {
  const Ref<SceneObject> canvas =
      Spawn(R"({"name": "Canvas", "canvas": 0, "children": [{"template": "ui/button"}]})");
  RunFrames(2);
  Input::Get().Push(engine::PointerPressed{kMiddle});
  RunFrames();
  // With the canvas gone before the release, nothing of it covers the target any more. Only the
  // memory of where the press began can keep the count at 0.
  canvas->DestroyNow();
  Input::Get().Push(engine::PointerReleased{kMiddle});
  RunFrames(2);
  EXPECT_EQ(target->taps, 0);
}

}  // namespace
}  // namespace game
