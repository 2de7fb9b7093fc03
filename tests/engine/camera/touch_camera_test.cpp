/*
 * Plays made-up pointer, wheel and loss events through whole frames and checks where the touch
 * camera ends up looking. The fixture spawns an orthographic camera tilted at the ground and
 * counts taps; its helpers push an event to the shared input and then run frames, so the camera
 * has reacted before the next line runs. Most results are read as the ground point under a screen
 * position, which puts panning, coasting, zooming and bounds in world units.
 */
#include "engine/camera/touch_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace engine {
namespace {

const Vec2 kMiddle{360, 640};

class TouchCameraTest : public test::WorldTest {
 protected:
  TouchCameraTest() {
    touch = Spawn<TouchCamera>(R"({"position": [-32.5, 70, -70], "components": [
        {"type": "Camera", "orthographic": true, "orthographicSize": 20},
        {"type": "TouchCamera", "boundsMin": -60, "boundsMax": 60, "zoomMin": 8, "zoomMax": 40}]})");
    touch->Object().LookAt(Vec3(0));
    camera = touch->GetComponent<Camera>();
    touch->OnTapped.Subscribe(*touch, [this] { ++taps; });
  }

  void Do(const InputEvent& event) {
    Input::Get().Push(event);
    RunFrames();
  }

  // Leaves the pointer down, so the test decides whether to wait, release or lose it. The last
  // step is 10 / 10 and lands exactly on `to`.
  void Drag(Vec2 from, Vec2 to) {
    Do(PointerPressed{from});
    for (float step = 1; step <= 10; ++step) Do(PointerMoved{Lerp(from, to, step / 10)});
  }

  Vec3 Ground(Vec2 point = kMiddle) const { return touch->GroundAt(point).value(); }

  Ref<TouchCamera> touch;
  Ref<Camera> camera;
  int taps = 0;
};

TEST_F(TouchCameraTest, GroundStaysUnderTheFingerAndCoastsOnlyWhenFlung) {
  const Vec3 held = Ground({200, 300});
  Drag({200, 300}, {400, 500});
  // Half a second at rest with the finger still down: the release that follows must find no speed
  // left to coast with.
  RunFor(0.5);
  Do(PointerReleased{{400, 500}});
  RunFor(1);
  EXPECT_LT(Distance(Ground({400, 500}), held), 0.01);

  // Let go while moving, it coasts on the same way, but never further than it was dragged: a quick
  // flick of a few frames, or a jump of the pointer in one, does not throw the city away.
  struct Flick {
    Vec2 from;
    Vec2 to;
    int frames;
  };
  for (const Flick& flick : {Flick{{400, 500}, {200, 300}, 10}, Flick{{300, 600}, {420, 640}, 2},
                             Flick{{500, 700}, {360, 560}, 1}}) {
    SCOPED_TRACE(flick.frames);
    const Vec3 before = Ground();
    Do(PointerPressed{flick.from});
    for (int frame = 1; frame <= flick.frames; ++frame) {
      // The 1.0f avoids integer division, where 1 / 10 is 0 and the whole drag would fall into the
      // last frame.
      Do(PointerMoved{Lerp(flick.from, flick.to, 1.0f * frame / flick.frames)});
    }
    Do(PointerReleased{flick.to});
    const Vec3 released = Ground();
    RunFor(3);
    const Vec3 rested = Ground();
    const float dragged = Distance(released, before);
    // The coast projected onto the drag: it turns negative if the camera runs backwards, which a
    // plain distance would hide.
    const float coasted = Dot(rested - released, released - before) / dragged;
    EXPECT_GT(coasted, 0.5f * dragged);
    EXPECT_LT(Distance(rested, released), 1.05f * dragged);
    RunFor(1);
    // Compared exactly, so the coast has to stop and not just creep ever slower.
    EXPECT_EQ(Ground(), rested);
  }
  EXPECT_EQ(camera->Object().Position().y, 70);
  EXPECT_EQ(taps, 0);
}

TEST_F(TouchCameraTest, UnsteadyTapMovesNothingAndACancelledOneIsNoTap) {
  const Vec3 before = Ground();
  Drag(kMiddle, kMiddle + Vec2(6, 0));
  Do(PointerReleased{kMiddle});
  Do(PointerPressed{kMiddle});
  Do(InputLost{});
  RunFor(0.2);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Ground(), before);
}

TEST_F(TouchCameraTest, PinchAndWheelZoomAboutTheirPlaceWithinTheLimits) {
  const Vec3 pinched = Ground({200, 300});
  Do(PointerPressed{{200, 300}});
  Do(PointerPressed{{300, 400}, 1});
  // The fingers start 100 apart on both axes and end 200 apart, so the size halves from 20 to 10.
  // The first finger stays still, and so must the ground under it.
  Do(PointerMoved{{400, 500}, 1});
  Do(PointerReleased{{400, 500}, 1});
  Do(PointerReleased{{200, 300}});
  RunFor(1);
  EXPECT_NEAR(camera->orthographicSize, 10, 1e-3);
  EXPECT_LT(Distance(Ground({200, 300}), pinched), 0.01);

  // Far more than the range allows, so the size stops at zoomMax. The last pointer was released at
  // (200, 300), and that place has to hold still.
  Do(WheelTurned{-30});
  RunFor(1);
  EXPECT_EQ(camera->orthographicSize, 40);
  EXPECT_LT(Distance(Ground({200, 300}), pinched), 0.01);
}

TEST_F(TouchCameraTest, StopsAtItsBoundsAndEasesBackFromBeyondThem) {
  Drag({700, 1200}, {-9000, -9000});
  Do(PointerReleased{{-9000, -9000}});
  RunFor(1);
  EXPECT_NEAR(Ground().x, 60, 0.01);

  camera->Object().SetPosition(camera->Object().Position() + kRight * 30.0f);
  RunFrames();
  // From 60 the jump leads to about 90; still being beyond 80 shows that it eases back and does
  // not snap.
  EXPECT_GT(Ground().x, 80);
  RunFor(2);
  EXPECT_NEAR(Ground().x, 60, 0.1);
}

TEST_F(TouchCameraTest, IgnoresTouchesBegunOnTheInterfaceOrWhileDisabled) {
  const Vec3 before = Ground();
  touch->SetEnabled(false);
  Do(PointerPressed{kMiddle});
  // The press fell while the camera was disabled, so the moves after it belong to no touch of its
  // own.
  touch->SetEnabled(true);
  Do(PointerMoved{{100, 100}});
  Do(PointerReleased{{100, 100}});

  Spawn(R"({"canvas": 0, "rect": {}, "children": [{"rect": [200, 200], "hitArea": {}}]})");
  RunFrames();
  Drag(kMiddle, {100, 100});
  Do(PointerReleased{kMiddle});
  Do(WheelTurned{3});
  RunFor(0.5);
  EXPECT_EQ(Ground(), before);
  EXPECT_EQ(camera->orthographicSize, 20);
  EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace engine
