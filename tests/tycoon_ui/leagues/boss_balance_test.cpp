#include <gtest/gtest.h>

#include "engine/content/load.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "modes/racing/racing_game_mode.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "support/in_city_test.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {
namespace {

/// The stats that a race reads, in the order of `Levels`.
constexpr std::array kRaceStats = {CarStatType::Acceleration, CarStatType::Speed, CarStatType::Grip,
                                   CarStatType::Steering, CarStatType::Suspension};
using Levels = std::array<int, kRaceStats.size()>;

struct BossLeague {
  const char* name;
  const char* league;
  /// The player's own league while racing there: the seasonal city's bots follow it.
  int leagueLevel;
  /// Cars that a player can have there, as they come, with no stat bought.
  std::vector<std::string> newCars;
  /// What the test player's Stinger has bought by the city's first boss race in
  /// `./dev bench whole_game`, whose `_car_level_at_boss` figure is the car's level then.
  Levels upgraded;
};

/// How the player's race against the boss ended: the place, and both finishing times.
struct BossRaceResult {
  int position = 0;
  float time = 0;
  float bossTime = 0;
};

/// Each league's boss on its city's boss track, as the league panel starts the race, with the
/// screen held down to the finish.
class BossBalanceTest : public test::InCityTest, public testing::WithParamInterface<BossLeague> {
 protected:
  void PlayLeague(const BossLeague& league) {
    SaveStore().SetDataInt(DataType::LeagueLevel, league.leagueLevel, kGlobal);
    LeagueController& leagues = *LeagueController::Instance;
    leagues.Initialize();
    const Ref<LeagueData> data = engine::LoadAsset<LeagueData>(league.league);
    if (leagues.GetCurrentLeague().data != data) leagues.Initialize(data);
  }

  /// The league's boss race with that car, held down to the finish.
  BossRaceResult RaceTheBoss(const std::string& carId, const Levels& levels, int seed) {
    const Ref<CarData> car = engine::LoadAsset<CarData>("cars/" + carId);
    for (size_t i = 0; i < kRaceStats.size(); ++i) Car(car).SetData(kRaceStats[i], levels[i] - 1);
    RaceController& races = *RaceController::instance;
    races.currentCar = car;
    const LeagueController& leagues = *LeagueController::Instance;
    engine::Random::Shared() = engine::Random(static_cast<std::uint64_t>(seed));
    races.StartRace(leagues.GetCurrentLeague().data->city->bossTrack, leagues.GetCurrentBoss());
    ClearTheScreen();
    const Ref<RacingGameMode> mode = RacingGameMode::Instance;
    Tap(test::Label("Tap to start!"));
    engine::Input::Get().Push(engine::PointerPressed{{360, 700}});
    RunUntil([&] { return races.lastRacePosition > 0 && BossResult(*mode); }, 400);
    engine::Input::Get().Push(engine::PointerReleased{{360, 700}});

    BossRaceResult result{.position = races.lastRacePosition,
                          .bossTime = BossResult(*mode)->finishTime};
    for (const RacingGameMode::RaceResult& each : mode->raceResults) {
      if (!each.matchPlayer->IsBot()) result.time = each.finishTime;
    }
    mode->ExitRace();
    RunUntil([] { return !Flow().IsRacing() && !Flow().IsLoadingLevel(); }, 10);
    ClearTheScreen();
    return result;
  }

  static const RacingGameMode::RaceResult* BossResult(const RacingGameMode& mode) {
    const std::string boss = LeagueController::Instance->GetCurrentBoss().data->DialogueTitle();
    for (const RacingGameMode::RaceResult& each : mode.raceResults) {
      if (each.matchPlayer->IsBot() && each.matchPlayer->name.starts_with(boss)) return &each;
    }
    return nullptr;
  }
};

TEST_P(BossBalanceTest, ANewCarLosesToTheBossAndTheUpgradesOfItsLeagueBeatIt) {
  const BossLeague& league = GetParam();
  PlayLeague(league);
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    for (const std::string& car : league.newCars) {
      const BossRaceResult lost = RaceTheBoss(car, {1, 1, 1, 1, 1}, seed);
      EXPECT_GT(lost.time, lost.bossTime) << car << " was never upgraded";
      EXPECT_GT(lost.position, 1) << car << " was never upgraded";
    }
    const BossRaceResult won = RaceTheBoss("stinger", league.upgraded, seed);
    EXPECT_EQ(won.position, 1) << fmt::format("{:.1f} s to the boss's {:.1f} s", won.time,
                                              won.bossTime);
  }
}

// A league's new cars are the garage cars that its level unlocks (and the Stinger, the first car,
// in the first two); the seasonal city is raced as the bench comes to it, after the last league.
INSTANTIATE_TEST_SUITE_P(
    Leagues, BossBalanceTest,
    testing::Values(
        BossLeague{"Bronze", "leagues/bronze", 0, {"stinger"}, {2, 2, 2, 1, 1}},
        BossLeague{"Silver", "leagues/silver", 1, {"stinger", "bull", "taxi"}, {4, 4, 3, 1, 1}},
        BossLeague{"Gold", "leagues/gold", 2, {"veloci", "pickup"}, {4, 4, 4, 3, 1}},
        BossLeague{"Platinum", "leagues/platinum", 3, {"fortress"}, {4, 4, 5, 3, 1}},
        BossLeague{"Diamond", "leagues/diamond", 4, {"dusk_raider"}, {4, 5, 6, 4, 1}},
        BossLeague{"Champion", "leagues/champion", 5, {"hyper", "royal"}, {6, 6, 6, 4, 3}},
        BossLeague{"Holiday", "leagues/holiday", 5, {"hyper"}, {6, 6, 6, 6, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
