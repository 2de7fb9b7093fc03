/*
 * Checks the components that put objects on a spline: a follower, a spawner and the "repeat" entry
 * of a template. The tests share a square road with sides of 10, so a distance along its 40 units
 * converts to a position by hand.
 */
#include "engine/animation/spline.h"

#include "engine/animation/spline_follower.h"
#include "engine/animation/spline_spawner.h"
#include "support/world_test.h"

namespace engine {
namespace {

class SplineTest : public test::WorldTest {
 protected:
  SplineTest() {
    AddFile("splines/square", R"({"closed": true, "shape": "Straight",
        "points": [[0, 0, 0], [0, 0, 10], [10, 0, 10], [10, 0, 0]]})");
    road = Spawn<Spline>(R"({"components": [{"type": "Spline", "path": "square"}]})");
  }

  static void ExpectAt(const SceneObject& object, Vec3 position, Vec3 forward) {
    EXPECT_LT(Distance(object.Position(), position), 1e-3) << object.Position().x;
    EXPECT_LT(Distance(object.Forward(), forward), 1e-3);
  }

  Ref<Spline> road;
};

TEST_F(SplineTest, FollowerGoesRoundASplineThatMovesWithItsObject) {
  const Ref<SplineFollower> cloud = Spawn<SplineFollower>();
  cloud->spline = road;
  cloud->followSpeed = 45;
  RunFor(1);
  // 45 units on a loop of 40 leave 5.
  ExpectAt(cloud->Object(), {0, 0, 5}, kForward);

  road->Object().SetPosition({0, 3, 0});
  cloud->followSpeed = -8;
  RunFor(1);
  // 5 - 8 wraps to 37, which is 7 units along the last side. The object faces along the path even
  // though it moves backwards.
  ExpectAt(cloud->Object(), {3, 3, 0}, -kRight);
  EXPECT_NEAR(road->Project({3, 0, -1}).fraction, 37.0 / 40, 1e-6);
}

TEST_F(SplineTest, SpawnerReplacesItsCopiesWhenTheCountChanges) {
  AddFile("templates/coin", "{}");
  const auto spawner = Spawn<SplineSpawner>(R"({"components": [{"type": "SplineSpawner",
      "templates": ["coin"], "offsets": [[0, 1, 0], [2, 1, 0]], "count": 9}]})");
  spawner->SetSpline(road);
  RunFrames();
  spawner->SetCount(4);
  RunFrames();
  ASSERT_EQ(spawner->Object().ChildCount(), 4);
  ExpectAt(spawner->Object().Child(0), {0, 1, 5}, kForward);
  // Each of the four copies sits in the middle of its 10 units, this one at 15, or (5, 0, 10). The
  // second offset applies in the path's frame, where right is -z, hence z = 8.
  ExpectAt(spawner->Object().Child(1), {5, 1, 8}, kRight);

  spawner->SetCount(-2);
  RunFrames();
  EXPECT_EQ(spawner->Object().ChildCount(), 0);
}

TEST_F(SplineTest, TemplatesRepeatAlongASpline) {
  const auto lamps = Spawn(R"({"children": [
      {"position": [-1, 0, 0], "repeat": {"spline": "square", "count": 8}}]})");
  ASSERT_EQ(lamps->ChildCount(), 8);
  // Repeats begin at the start of the path, 40 / 8 = 5 apart, so child 3 is at 15. Its own x of -1
  // points left of the path, to z = 11.
  ExpectAt(lamps->Child(3), {5, 0, 11}, kRight);

  const auto posts = Spawn(R"({"children": [{"repeat": {"spacing": 2.4, "upright": true,
      "spline": {"points": [[0, 0, 0, 20], [0, 6, 8, 20]]}, "from": 0.5}}]})");
  // Half of the 10 units remain, enough for two gaps of 2.4. The gaps widen to 2.5 so that the
  // last post stands on the end.
  ASSERT_EQ(posts->ChildCount(), 3);
  ExpectAt(posts->Child(0), {0, 3, 4}, kForward);
  ExpectAt(posts->Child(2), {0, 6, 8}, kForward);
}

}  // namespace
}  // namespace engine
