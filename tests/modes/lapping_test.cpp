/*
 * Drives whole races on every scene whose name starts with "Racing_" and checks that all cars
 * finish with hardly a reset. Each case pairs a field, which scales the cars' strength, with a
 * seed, which goes into the launch and into the random stream of each track. The order within a
 * track matters: race data and stream are set before it is entered, and the cars are strengthened
 * after the start but before the race is run. The wait for Tycoon mode at the end readies the flow
 * for the next track.
 */
#include <cstdlib>

#include "engine/content/load.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "race_mode_test.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"

namespace game {
namespace {

/// Five seeds, or as many as `$LAPPING_SEEDS` asks for.
int SeedCount() {
  // Unset, zero, negative or without a leading number all give five, since atoi returns 0 for text
  // it can't read.
  const char* count = std::getenv("LAPPING_SEEDS");
  return count && std::atoi(count) > 0 ? std::atoi(count) : 5;
}

/// How much stronger than in the first league each car is.
struct Field {
  const char* name;
  float botStrength;
  float humanStrength;
};

class LappingTest : public test::RaceModeTest,
                    public testing::WithParamInterface<std::tuple<Field, int>> {
 protected:
  // GoogleTest runs the constructor before SetUp, so the seed is already in place there.
  LappingTest() { launch.seed = std::get<int>(GetParam()); }

  /// The case's seed mixed with the track's name.
  std::uint64_t TrackSeed(std::string_view scene) const {
    std::uint64_t hash = 14695981039346656037ull ^ launch.seed;
    // The cast keeps a negative char from being sign-extended, and the unsigned product simply
    // wraps.
    for (const char c : scene) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
  }

  // Multiplies what is there, so it may run only once for a car: twice at 1.8 would make 3.24.
  void Strengthen(const Field& field) {
    for (const Ref<VehicleController>& car : mode->vehicles) {
      const float strength = car->IsLocalHumanPlayer() ? field.humanStrength : field.botStrength;
      for (FloatStat* stat :
           {&car->acceleration, &car->maxSpeed, &car->wheelFriction, &car->steerForce}) {
        stat->baseValue *= strength;
      }
      if (const auto driver = car->GetComponent<PlayerVehicleController>();
          driver && driver->carStats) {
        // The player's driver has stats of its own, which need the same factor as the car's.
        driver->carStats = {driver->carStats->maxSpeed * strength,
                            driver->carStats->acceleration * strength,
                            driver->carStats->grip * strength};
      }
    }
  }
};

TEST_P(LappingTest, EveryBotAndTheAutoSteeredPlayerFinishEveryTrackWithAtMostOneReset) {
  const Field field = std::get<Field>(GetParam());
  int tracks = 0;
  for (const std::string& scene : Scenes::Names()) {
    if (!scene.starts_with("Racing_")) continue;
    SCOPED_TRACE(scene);
    ++tracks;
    // In the weather of its race, as the race list sends a car there.
    const std::vector<Ref<RaceData>> races = engine::LoadAssets<RaceData>("races");
    const auto race = std::ranges::find(races, scene, &RaceData::scenename);
    RaceController::instance->currentRace = race != races.end() ? *race : nullptr;
    // A stream of its own for each track, so that changing one leaves the others' races alone.
    engine::Random::Shared() = engine::Random(TrackSeed(scene));
    EnterTrack(scene);
    StartRace();
    Strengthen(field);
    int resets = 0;
    // Declared after resets and so destroyed before the counter that its handlers refer to.
    std::vector<Subscription> counting;
    for (const Ref<VehicleController>& car : mode->vehicles) {
      counting.push_back(car->onReset.Subscribe([&] { ++resets; }));
    }
    HoldScreen();
    RunUntil([&] { return EveryCarHasFinished(); }, 400);
    ReleaseScreen();

    EXPECT_EQ(mode->raceResults.size(), 8u);
    // One reset for all the cars together, not one for each.
    EXPECT_LE(resets, 1);
    mode->ExitRace();
    RunUntil(
        [] {
          return Flow().currentGameMode == GameController::Mode::Tycoon && !Flow().IsLoadingLevel();
        },
        5);
  }
  // Without this the test would pass if no scene had the prefix.
  EXPECT_GT(tracks, 0);
}

// Two fields by five seeds make ten cases, with names such as FastestSeed3. Range leaves out its
// end, hence the one added.
INSTANTIATE_TEST_SUITE_P(Racing, LappingTest,
                         testing::Combine(testing::Values(Field{"Slowest", 1, 0.85f},
                                                          Field{"Fastest", 1.8f, 2.2f}),
                                          testing::Range(1, SeedCount() + 1)),
                         [](const auto& info) {
                           return fmt::format("{}Seed{}", std::get<Field>(info.param).name,
                                              std::get<int>(info.param));
                         });

}  // namespace
}  // namespace game
