/*
 * Runs races with a full grid and measures them from outside: how upright the human's car stays,
 * what progress and messages result, how many triangles a view draws and what a physics step
 * allocates. The grid is filled and the screen held before the start.
 */
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "support/allocation_counter.h"
#include "support/race_track_test.h"
#include "support/snapshot.h"

namespace game {
namespace {

using test::TestRace;

using RaceTest = test::RaceTrackTest;

TEST_F(RaceTest, HoldingTheScreenDriftsThroughTheBendsInACloseRace) {
  const TestRace::Car& human = race->FillGrid();
  RunFor(3);
  HoldScreen();
  race->Start();
  float leastUpright = 1;
  // The condition is polled throughout the run, so it also gathers the smallest upright value of
  // the whole drive, not just the last one.
  RunUntil(
      [&] {
        leastUpright = std::min(leastUpright, human.vehicle->body->Object().Up().y);
        return human.entrant.racePosition >= 3;
      },
      90);

  // An up vector with a y of 0.95 is tilted by about 18 degrees.
  EXPECT_GT(leastUpright, 0.95f);
  EXPECT_GT(std::ranges::count(race->messages, "Nice drift!"), 0);
  EXPECT_NEAR(race->cars.front().entrant.racePosition, 3, 0.15);
  EXPECT_GT(race->LapsOfLast(), 1.6);
}

TEST_F(RaceTest, TheViewFromBehindACarStaysWithinTheTriangleBudget) {
  const TestRace::Car& human = race->FillGrid();
  // The first frame drawn also has the minimap take its one picture of the whole track.
  test::Snapshot("racing_minimap");
  RunFor(3.5);
  TestRace::LookFromBehind(human);
  test::Snapshot("racing_grid");
  EXPECT_LT(engine::Graphics::Get().Counts().triangles, 60'000);
  HoldScreen();
  race->Start();
  RunUntil([&] { return !race->messages.empty(); });
  TestRace::LookFromBehind(human);
  test::Snapshot("racing_drift");
  EXPECT_LT(engine::Graphics::Get().Counts().triangles, 60'000);
}

TEST_F(RaceTest, ThePhysicsStepOfACarAllocatesNothing) {
  race->FillGrid();
  HoldScreen();
  race->Start();
  for (int second = 0; second < 12; ++second) {
    RunFor(1);
    // Only these direct calls are counted, not the rest of the frame, and they are sampled after
    // each of twelve seconds of racing.
    const auto stepAll = [&] {
      for (const TestRace::Car& car : race->cars) car.vehicle->OnPhysicsStep();
    };
    EXPECT_EQ(test::CountAllocations(stepAll), 0);
  }
}

}  // namespace
}  // namespace game
