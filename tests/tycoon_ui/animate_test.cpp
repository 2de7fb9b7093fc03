/*
 * Plays the UI animations on small spawned scenes and checks them partway and after their end.
 * Routines are started on a separate runner object, then frames or seconds pass and the target's
 * scale, position, rotation or colour is read. Midway values are compared with a tolerance, while
 * end values are mostly exact, since a leftover error would stay on screen.
 */
#include "tycoon_ui/animate.h"

#include "engine/render/material.h"
#include "engine/ui/ui_rect.h"
#include "support/world_test.h"

namespace game {
namespace {

class AnimateTest : public test::WorldTest {
 protected:
  void Run(Routine routine) { runner->StartRoutine(std::move(routine)); }

  Ref<SceneObject> SpawnList() {
    return Spawn(R"({ "canvas": 0, "column": 0, "children": [
      { "name": "Row${number}", "rect": { "height": 100 }, "repeat": { "count": 3 } }
    ] })");
  }

  // Hosts the routines in place of the object they animate, so they keep running when a test
  // destroys that object.
  Ref<UiRect> runner = Spawn(R"({ "rect": 10 })")->GetComponent<UiRect>();
  Ref<SceneObject> thing = Spawn(R"({ "scale": 2 })");
};

TEST_F(AnimateTest, BounceScalePeaksHalfwayAndComesBackExactly) {
  Run(Animate::BounceScale(thing, 1.2f, 0.4f));
  // Twelve frames make half of the 0.4 s, so the scale is at its peak of 2 * 1.2 = 2.4. At 25
  // frames the time is just over.
  RunFrames(12);
  EXPECT_NEAR(thing->LocalScale().x, 2.4f, 0.01f);
  RunFrames(13);
  EXPECT_EQ(thing->LocalScale(), Vec3(2));
}

TEST_F(AnimateTest, ScaleByOvershootsAndEndsExactly) {
  Run(Animate::ScaleBy(thing, 2, 1));
  RunFor(0.6);
  EXPECT_GT(thing->LocalScale().x, 4.1f);
  RunFor(0.5);
  EXPECT_EQ(thing->LocalScale(), Vec3(4));
}

TEST_F(AnimateTest, LinearRotationSwingsToBothSides) {
  // The forward x is the sine of the yaw, so 30 degrees gives 0.5. It is reached at 1 s and
  // mirrored at 3 s.
  Run(Animate::RotateLoopLin(thing, {0, 30, 0}, 1));
  RunFor(1);
  EXPECT_NEAR(thing->Forward().x, 0.5f, 0.02f);
  RunFor(2);
  EXPECT_NEAR(thing->Forward().x, -0.5f, 0.02f);
}

TEST_F(AnimateTest, OnlyUnscaledEntrancesRunWhileTheGameIsPaused) {
  Material material;
  Time::SetScale(0);
  RunFrames(1);
  // The flag selects unscaled time: the popup finishes at time scale 0, while the fade, started
  // with false, stays at alpha 0.
  Run(Animate::PopupOpen(thing, true));
  Run(Animate::FadeIn(material, false));
  EXPECT_LT(thing->LocalScale().x, 0.5f);
  RunFrames(32);
  EXPECT_EQ(thing->LocalScale(), Vec3(2));
  EXPECT_EQ(material.GetColor().a, 0);
}

TEST_F(AnimateTest, ARoutineEndsQuietlyWhenItsObjectGoes) {
  Run(Animate::Bounce(thing, kUp, 1));
  Run(Animate::BounceScale(thing, 2, 1));
  thing->Destroy();
  RunFor(1.1);
  EXPECT_FALSE(thing);
}

TEST_F(AnimateTest, RowsCloseTheGapOfARemovedOneAndANewOneSettlesInPlace) {
  const Ref<SceneObject> list = SpawnList();
  RunFrames(1);
  const Ref<SceneObject> removed = list->Find("Row2");
  const Ref<SceneObject> last = list->Find("Row3");
  const float gapY = removed->Position().y;

  Run(Animate::RemoveFromList(removed));
  RunFrames(3);
  // Rows are 100 high, so the last one climbs from gapY - 100 to gapY. After three frames it must
  // be between gapY - 75 and gapY - 25.
  EXPECT_NEAR(last->Position().y, gapY - 50, 25);
  RunFor(0.4);
  EXPECT_FALSE(removed);
  EXPECT_FLOAT_EQ(last->Position().y, gapY);

  const Ref<SceneObject> added = Instantiate(last, list);
  Run(Animate::AddToList(added));
  EXPECT_NEAR(added->Position().y, gapY, 0.01f);
  RunFor(0.4);
  EXPECT_FLOAT_EQ(added->Position().y, gapY - 100);
  EXPECT_EQ(added->LocalScale(), Vec3(1));
}

TEST_F(AnimateTest, FlowingIconsAllArriveTogetherAndGo) {
  const Ref<SceneObject> canvas = Spawn(R"({ "canvas": 0, "rect": {} })");
  const Vec3 target{600, 1200, 0};
  const engine::Tween flow =
      Animate::ResourceFlow(runner->Object(), {100, 100, 0}, target, 5, 1, 0.5f, canvas);

  // The flight lasts 1 + 0.5 = 1.5 s. At 1.45 s all five icons are still there and close to the
  // target; at 1.55 s they are gone.
  RunFor(1.45);
  ASSERT_EQ(canvas->ChildCount(), 5);
  for (const Ref<SceneObject>& icon : canvas->Children()) {
    EXPECT_LT(Distance(icon->Position(), target), 5);
  }
  RunFor(0.1);
  EXPECT_EQ(canvas->ChildCount(), 0);
  EXPECT_FALSE(flow.IsAlive());
}

}  // namespace
}  // namespace game
