/*
 * Runs full races with simulated cars and checks what comes out of them: laps, resets, drifting,
 * triangles drawn and memory allocated. A test fills the grid, holds the screen, starts the race
 * and then advances time until a condition or a duration is met. The lap test begins its own race
 * for each racing scene, while the others use the race their fixture provides.
 */
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "support/allocation_counter.h"
#include "support/race_track_test.h"
#include "support/snapshot.h"

namespace game {
namespace {

using test::TestRace;

struct Field {
  const char* name;
  float botStrength;
  float humanStrength;
};

class LappingTest : public test::RaceTrackTest,
                    public testing::WithParamInterface<std::tuple<Field, int>> {
 protected:
  // Googletest constructs the fixture before it calls SetUp, so the seed is set by the time
  // StartUp runs.
  LappingTest() { launch.seed = std::get<int>(GetParam()); }
  void SetUp() override { StartUp(); }
};

TEST_P(LappingTest, EveryCarLapsEveryTrackWithAtMostOneReset) {
  const Field field = std::get<Field>(GetParam());
  int tracks = 0;
  for (const std::string& scene : Scenes::Names()) {
    if (!scene.starts_with("Racing_")) continue;
    SCOPED_TRACE(scene);
    ++tracks;
    race = TestRace::Begin(*this, scene);
    race->FillGrid(field.botStrength, field.humanStrength);
    RunFor(3);
    HoldScreen();
    race->Start();
    RunUntil([&] { return race->LapsOfLast() >= 3; }, 180);

    int resets = 0;
    for (const TestRace::Car& car : race->cars) resets += car.resets;
    EXPECT_LE(resets, 1);
  }
  // Without this the test would pass even if no scene name matched the prefix.
  EXPECT_GT(tracks, 0);
}

// Range leaves out its end, so two fields and seeds 1 to 5 make ten tests, from SlowestSeed1 to
// FastestSeed5.
INSTANTIATE_TEST_SUITE_P(Racing, LappingTest,
                         testing::Combine(testing::Values(Field{"Slowest", 1, 0.85f},
                                                          Field{"Fastest", 1.8f, 2.2f}),
                                          testing::Range(1, 6)),
                         [](const auto& info) {
                           return fmt::format("{}Seed{}", std::get<Field>(info.param).name,
                                              std::get<int>(info.param));
                         });

using RaceTest = test::RaceTrackTest;

TEST_F(RaceTest, HoldingTheScreenDriftsThroughTheBendsInACloseRace) {
  const TestRace::Car& human = race->FillGrid();
  RunFor(3);
  HoldScreen();
  race->Start();
  float leastUpright = 1;
  RunUntil(
      [&] {
        // The stop condition doubles as a sampler and keeps the lowest value seen. An up vector's
        // y is the cosine of its tilt, so the 0.95 below allows about 18 degrees.
        leastUpright = std::min(leastUpright, human.vehicle->body->Object().Up().y);
        return human.entrant.racePosition >= 3;
      },
      90);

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
    // Calls the step directly, so that the count covers the cars' own code and not the rest of the
    // frame.
    const auto stepAll = [&] {
      for (const TestRace::Car& car : race->cars) car.vehicle->OnPhysicsStep();
    };
    EXPECT_EQ(test::CountAllocations(stepAll), 0);
  }
}

}  // namespace
}  // namespace game
