/*
 * Sends agents across a lot of square buildings and checks where they walk, how long their way is
 * said to be and where they stop. The fixture lays the lot before each test body runs; bodies then
 * add agents, boxes or area markers and either advance frames or read the path straight after
 * asking for it. Expected distances follow from the layout: buildings 8 m wide, lanes 8 m wide
 * between them, and corners rounded about half a metre out.
 */
#include "engine/navigation/nav_area_marker.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"
#include "support/allocation_counter.h"
#include "support/physics_scenes.h"
#include "support/world_test.h"

namespace engine {
namespace {

class NavigationTest : public test::WorldTest {
 protected:
  NavigationTest() { test::AddLot(); }

  static float DistanceTo(const Ref<NavMeshAgent>& agent, Vec3 point) {
    return Distance(agent->Object().Position(), point);
  }

  // Buildings repeat every 16 m on both axes, three to a row. Adding 4 shifts the middle one from
  // -4..4 to 0..8, so x = 16 wraps from 20 to 4 and is inside, while x = 8 gives 12 and is in a
  // lane. A point is in a building when both axes say so.
  static bool IsInABuilding(Vec3 point) {
    const auto within = [](float value) { return std::abs(value) < 20 && Wrap(value + 4, 16) < 8; };
    return within(point.x) && within(point.z);
  }
};

TEST_F(NavigationTest, HundredAgentsCrossTheLotAndAllArrive) {
  const std::vector<Ref<NavMeshAgent>> agents = test::AddRingOfAgents();
  std::vector<Vec3> goals;
  for (const Ref<NavMeshAgent>& agent : agents) {
    // The goal is the start mirrored through the origin, which sends the agents through the middle
    // of the lot against one another.
    ASSERT_TRUE(agent->SetDestination(goals.emplace_back(-agent->Object().Position())));
  }
  // Two frames go by first, so that allocations made while setting out aren't counted.
  RunFrames(2);
  EXPECT_EQ(test::CountAllocations([&] { RunFrames(10); }), 0);
  for (int frame = 0; frame < 30 * 60; ++frame) {
    RunFrames();
    for (const Ref<NavMeshAgent>& agent : agents)
      ASSERT_FALSE(IsInABuilding(agent->Object().Position()));
  }
  for (size_t i = 0; i < agents.size(); ++i) {
    EXPECT_LT(DistanceTo(agents[i], goals[i]), 0.05f) << "agent " << i;
    EXPECT_EQ(agents[i]->Velocity(), Vec3(0));
  }
}

TEST_F(NavigationTest, AgentsPassEachOtherYetACrowdReachesOnePoint) {
  const Ref<NavMeshAgent> left = test::AddAgent({-10, 0, 30});
  const Ref<NavMeshAgent> right = test::AddAgent({10, 0, 30});
  left->SetDestination({10, 0, 30});
  right->SetDestination({-10, 0, 30});
  float closest = kInfinity;
  // The condition also records the smallest gap, as it is evaluated repeatedly while the two
  // approach and pass.
  RunUntil([&] {
    closest = std::min(closest, DistanceTo(left, right->Object().Position()));
    return left->RemainingDistance() < 1;
  });
  EXPECT_GT(closest, 0.5f);
  EXPECT_GT(left->Object().Forward().x, 0.95f);

  std::vector<Ref<NavMeshAgent>> crowd;
  for (int i = 0; i < 20; ++i) crowd.push_back(test::AddAgent(Vec3(i - 10, 0, -30)));
  for (const Ref<NavMeshAgent>& agent : crowd) agent->SetDestination({8, 0, -8});
  RunFor(15);
  for (const Ref<NavMeshAgent>& agent : crowd) EXPECT_LT(DistanceTo(agent, {8, 0, -8}), 0.5f);
}

TEST_F(NavigationTest, WayIsKnownAtOnceAndEndsWhereItCanBeReached) {
  const Ref<NavMeshAgent> agent = test::AddAgent({-8, 1, 0});
  EXPECT_EQ(agent->RemainingDistance(), 0);
  EXPECT_NEAR(agent->Object().Position().y, 0, 0.025f);
  agent->SetDestination({8, 0, 0});
  // The way rounds the middle building at about (-4.5, ±4.5) and (4.5, ±4.5): two slanting legs of
  // hypot(3.5, 4.5) = 5.7 and 9 m between them, about 20.4. No frame has run since the destination
  // was set.
  EXPECT_NEAR(agent->RemainingDistance(), 9 + 2 * std::hypot(3.5f, 4.5f), 1);

  // The first point is on the roof, the second inside the building. Both are nearest to the west
  // wall at x = -4, so the destination moves to the ground just outside it.
  for (const Vec3 unreachable : {Vec3(-1, 4, 0), Vec3(-1, 0, 0)}) {
    ASSERT_TRUE(agent->SetDestination(unreachable));
    EXPECT_LT(Distance(agent->Destination(), {-4.6f, 0, 0}), 0.5f);
  }
  // A goal too far from the mesh is refused, and the way held until then is dropped as well.
  EXPECT_FALSE(agent->SetDestination({900, 0, 0}));
  EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavigationTest, AWindingWayIsMeasuredWholeThoughOnlyItsNearTurnsAreSteeredBy) {
  // Eleven walls stand 6 m apart, reaching by turns from z = 21 to 30 and from z = 31 to 40, so
  // the agent must weave from one side to the other.
  for (int i = 0; i <= 10; ++i) test::AddBox({-30.0f + 6 * i, 2, i % 2 ? 35.5f : 25.5f}, {1, 4, 9});
  const Ref<NavMeshAgent> agent = test::AddAgent({-36, 0, 30});
  ASSERT_TRUE(agent->SetDestination({36, 0, 30}));
  const auto alongCorners = [&] {
    const std::vector<Vec3> corners = agent->PathCorners();
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
  };
  // At least 13 corners: the start, a turn at each of the 11 walls, and the goal.
  EXPECT_GT(agent->PathCorners().size(), 12u);
  const std::array distances{0.5f, 20.0f, 60.0f, 100.0f, 500.0f};
  for (int second = 0; second < 20; second += 4) {
    RunFor(4);
    std::vector<bool> remains;
    // Asked before the whole length is read in this round, so the answers don't follow from that
    // reading.
    for (const float distance : distances) remains.push_back(agent->RemainsAtLeast(distance));
    const float remaining = alongCorners();
    EXPECT_NEAR(agent->RemainingDistance(), remaining, 0.01f);
    for (size_t i = 0; i < distances.size(); ++i) {
      EXPECT_EQ(remains[i], remaining >= distances[i]) << distances[i] << " of " << remaining;
    }
  }
  RunFor(90);
  EXPECT_LT(DistanceTo(agent, {36, 0, 30}), 0.1f);
  EXPECT_FALSE(agent->RemainsAtLeast(0.05f));
}

TEST_F(NavigationTest, AgentKeepsOutOfAreasNotInItsMask) {
  // The strip covers z = 20 to 40, from the building's wall to the edge of the lot, so there is no
  // short way past its ends. Its top is 0.15 high, low enough to be walked over.
  test::AddBox({0, 0, 30}, {2, 0.3f, 20})->Object().AddComponent<NavAreaMarker>()->area =
      NavArea::Sand;
  const Ref<NavMeshAgent> agent = test::AddAgent({-5, 0, 35});
  agent->SetDestination({5, 0, 35});
  EXPECT_NEAR(agent->RemainingDistance(), 10, 1);
  agent->SetAreas({NavArea::Walkable});
  agent->SetDestination({5, 0, 35});
  // Without sand the agent goes back to the lane behind the building, across and up again: roughly
  // 23.5 + 9 + 23.5 = 56 m instead of 10.
  EXPECT_GT(agent->RemainingDistance(), 45);
}

TEST_F(NavigationTest, NobodyStepsOntoBlockedGroundHoweverLow) {
  test::AddBox({0, 0, 30}, {2, 0.3f, 20})->Object().AddComponent<NavAreaMarker>()->area =
      NavArea::Blocked;
  const Ref<NavMeshAgent> agent = test::AddAgent({-5, 0, 35});
  agent->SetDestination({5, 0, 35});
  // This agent keeps its default areas, which let the one above cross sand, so it is the marker
  // alone that turns it away.
  EXPECT_GT(agent->RemainingDistance(), 45);
}

TEST_F(NavigationTest, FastAgentStopsOnItsGoalAfterBeingSwitchedOffAndMoved) {
  for (const bool brakes : {true, false}) {
    const Ref<NavMeshAgent> car = test::AddAgent({30, 0, 30});
    car->speed = 30;
    car->acceleration = 60;
    car->autoBraking = brakes;
    car->SetDestination({-30, 0, 30});
    RunFor(1);
    car->SetEnabled(false);
    car->Object().SetPosition({-30, 3, -30});
    RunFrames();
    // A disabled agent leaves its object where it was put, 3 m up, instead of drawing it to the
    // ground.
    EXPECT_EQ(car->Object().Position().y, 3);
    car->SetEnabled(true);
    EXPECT_FALSE(car->HasPath());
    car->SetDestination({24, 0, 8});
    // The goal is about 66 m off, which takes over 2.2 s at 30 m/s, so there is time left to
    // settle on it even without braking.
    RunFor(4.5);
    EXPECT_LT(DistanceTo(car, {24, 0, 8}), 0.05f);
  }
}

TEST_F(NavigationTest, OracleSteersFromWhereItIsToldItIs) {
  const Ref<NavMeshAgent> oracle = test::AddAgent({-8, 1, 0});
  oracle->updatePosition = false;
  oracle->SetDestination({8, 0, 0});
  EXPECT_NEAR(std::abs(oracle->SteeringTarget().z), 4.5f, 0.6f);
  RunFor(1);
  // With updatePosition off the agent's own position moves on while the object stays exactly where
  // it was.
  EXPECT_EQ(oracle->Object().Position(), Vec3(-8, 1, 0));
  oracle->SetNextPosition({8, 0, 30});
  // From here the lane at x = 8 runs straight to the goal, so the goal itself is the next target.
  EXPECT_LT(Distance(oracle->SteeringTarget(), {8, 0, 0}), 0.1f);
  EXPECT_NEAR(oracle->RemainingDistance(), 30, 0.1f);
}

// The turns found once are kept while the walker only goes on towards the first of them.
TEST_F(NavigationTest, TurnsAheadAreThoseAFreshLookWouldFindWhereverTheWalkerHasGone) {
  const Vec3 goal(8, 0, 0);
  // Asks a new agent, which has no turns kept from before, for its first turn from the given
  // place.
  const auto freshTurn = [&](Vec3 from) {
    const Ref<NavMeshAgent> fresh = test::AddAgent(from);
    fresh->updatePosition = false;
    fresh->SetDestination(goal);
    const Vec3 turn = fresh->SteeringTarget();
    fresh->Object().Destroy();
    return turn;
  };
  const Ref<NavMeshAgent> oracle = test::AddAgent({-8, 0, 0});
  oracle->updatePosition = false;
  ASSERT_TRUE(oracle->SetDestination(goal));
  const Vec3 corner = oracle->SteeringTarget();
  const Vec3 towards = Normalized(Vec3(corner.x + 8, 0, corner.z));
  // Perpendicular to the walk and signed to point away from the building, whichever side the path
  // has taken.
  const Vec3 outwards = Vec3(-towards.z, 0, towards.x) * (corner.z > 0 ? 0.3f : -0.3f);

  const Vec3 near = corner - towards * 0.3f;
  for (const Vec3 at : {near, near + towards * 0.15f}) {
    oracle->SetNextPosition(at);
    EXPECT_EQ(oracle->SteeringTarget(), corner);
    EXPECT_EQ(freshTurn(oracle->NextPosition()), corner);
  }
  // A little aside, the building's near corner is no longer in the way.
  oracle->SetNextPosition(oracle->NextPosition() + outwards);
  // For a corner at (-4.5, 4.5) the oracle is now near (-4.8, 4.6), beyond the corner's z, so the
  // next turn is the one at the far end of that wall.
  const Vec3 turn = freshTurn(oracle->NextPosition());
  EXPECT_NE(turn, corner);
  EXPECT_EQ(oracle->SteeringTarget(), turn);
}

// As people and cars have floors of their own, 2 m apart: one who is on the one, or above either,
// steps onto the other at its nearest point, and can walk from there to whoever is on it.
TEST_F(NavigationTest, TheNearestPointOfAnotherIslandIsWhereOneStepsOntoIt) {
  test::AddBox({0, -0.5f, 45}, {80, 1, 6});
  struct Case {
    Vec3 member, point, expected;
  };
  // The member names the island, the point is the place to step from. The expected spots lie half
  // a metre inside the island's edge, as the mesh stops that far from edges and walls.
  for (const auto [member, point, expected] : {
           Case{{0, 0, -30}, {10, 0, 45}, {10, 0, 39.5f}},     // from the lane onto the lot
           Case{{-30, 0, 45}, {10, 0, 30}, {10, 0, 42.5f}},    // from the lot onto the lane
           Case{{30, 0, 30}, {1, 4, 0}, {4.5f, 0, 0}},         // down from a roof
           Case{{16, 4, 16}, {0, 0, -30}, {12.5f, 4, 12.5f}},  // up onto one
       }) {
    const std::optional<Vec3> step =
        navigation::NavigationWorld::Get().NearestOnIslandOf(member, point);
    ASSERT_TRUE(step) << member.x << ", " << member.z;
    EXPECT_LT(Distance(*step, expected), 0.4f) << step->x << ", " << step->y << ", " << step->z;
    const Ref<NavMeshAgent> walker = test::AddAgent(*step);
    EXPECT_TRUE(walker->SetDestination(member));
    // An unreachable member would have had its destination moved elsewhere, so closeness here
    // proves that both lie on one island.
    EXPECT_LT(Distance(walker->Destination(), member), 0.1f) << member.x << ", " << member.z;
    walker->Object().DestroyNow();
  }
  EXPECT_FALSE(navigation::NavigationWorld::Get().NearestOnIslandOf({0, 0, 200}, {0, 0, 0}));
}

TEST_F(NavigationTest, MeshIsBakedAgainOnlyWhenTheGroundHasChanged) {
  const Ref<NavMeshSurface> surface = FindComponent<NavMeshSurface>();
  const Ref<NavMeshAgent> agent = test::AddAgent({30, 0, 0});
  const auto first = surface->Mesh();
  agent->SetDestination({30, 0, 30});
  surface->SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(agent->IsOnNavMesh());
  surface->SetEnabled(true);
  // Nothing in the ground changed in between, so the very same mesh is expected back.
  EXPECT_EQ(surface->Mesh(), first);

  surface->SetEnabled(false);
  test::AddBox({30, 1, 30}, Vec3(2));
  surface->SetEnabled(true);
  EXPECT_NE(surface->Mesh(), first);
}

}  // namespace
}  // namespace engine
