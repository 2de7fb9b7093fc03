#include <gtest/gtest.h>

#include "engine/content/load.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "modes/racing/racing_game_mode.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/in_city_test.h"
#include "tycoon/garage/garage_controller.h"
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
/// Seconds by which a new car loses and the league's upgrades win, at least. Each boss is tuned to
/// clear it on every seed by seven tenths or more, so that it fails on drift, not on a seed.
constexpr float kClearMargin = 1;

struct BossLeague {
  const char* name;
  const char* league;
  int leagueLevel;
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

/// Each league's boss on its city's boss track, as the league panel starts the race.
class BossRaces : public test::InCityTest {
 protected:
  /// `league`, with the player's own league at `leagueLevel`: the seasonal city's bots follow it.
  void PlayLeague(const std::string& league, int leagueLevel) {
    SaveStore().SetDataInt(DataType::LeagueLevel, leagueLevel, kGlobal);
    LeagueController& leagues = *LeagueController::Instance;
    leagues.Initialize();
    const Ref<LeagueData> data = engine::LoadAsset<LeagueData>(league);
    if (leagues.GetCurrentLeague().data != data) leagues.Initialize(data);
  }

  /// The league's boss race with that car, up to its countdown.
  RacingGameMode& StartTheBossRace(const std::string& carId, const Levels& levels, int seed) {
    const Ref<CarData> car = engine::LoadAsset<CarData>("cars/" + carId);
    for (size_t i = 0; i < kRaceStats.size(); ++i) Car(car).SetData(kRaceStats[i], levels[i] - 1);
    RaceController& races = *RaceController::instance;
    races.currentCar = car;
    const LeagueController& leagues = *LeagueController::Instance;
    engine::Random::Shared() = engine::Random(static_cast<std::uint64_t>(seed));
    races.StartRace(leagues.GetCurrentLeague().data->city->bossTrack, leagues.GetCurrentBoss());
    ClearTheScreen();
    Tap(test::Label("Tap to start!"));
    return *RacingGameMode::Instance;
  }

  void LeaveTheRace() {
    RacingGameMode::Instance->ExitRace();
    RunUntil([] { return !Flow().IsRacing() && !Flow().IsLoadingLevel(); }, 10);
    ClearTheScreen();
  }

  /// The league's boss race with that car, with the screen held down to the finish.
  BossRaceResult RaceTheBoss(const std::string& carId, const Levels& levels, int seed) {
    const Ref<RacingGameMode> mode = &StartTheBossRace(carId, levels, seed);
    RaceController& races = *RaceController::instance;
    engine::Input::Get().Push(engine::PointerPressed{{360, 700}});
    RunUntil([&] { return races.lastRacePosition > 0 && BossResult(*mode); }, 400);
    engine::Input::Get().Push(engine::PointerReleased{{360, 700}});

    BossRaceResult result{.position = races.lastRacePosition,
                          .bossTime = BossResult(*mode)->finishTime};
    for (const RacingGameMode::RaceResult& each : mode->raceResults) {
      if (!each.matchPlayer->IsBot()) result.time = each.finishTime;
    }
    LeaveTheRace();
    return result;
  }

  /// Every garage car that a player of that league has, or could have, from the leagues.
  static std::vector<Ref<CarData>> OwnedCars(int leagueLevel) {
    std::vector<Ref<CarData>> cars;
    for (const Ref<CarData>& car : GarageController::instance->playerCarsData) {
      if (car->unlockType == CarUnlockType::League && car->unlockLeagueLevel <= leagueLevel) {
        cars.push_back(car);
      }
    }
    return cars;
  }

  static const RacingGameMode::RaceResult* BossResult(const RacingGameMode& mode) {
    const std::string boss = LeagueController::Instance->GetCurrentBoss().data->DialogueTitle();
    for (const RacingGameMode::RaceResult& each : mode.raceResults) {
      if (each.matchPlayer->IsBot() && each.matchPlayer->name.starts_with(boss)) return &each;
    }
    return nullptr;
  }
};

class BossBalanceTest : public BossRaces, public testing::WithParamInterface<BossLeague> {};

TEST_F(BossRaces, ABossDrivesTheBotsCarWithItsOwnStrengthAndIsHeldFromDiamondOn) {
  for (const auto& [league, leagueLevel, band] :
       {std::tuple{"leagues/bronze", 0, 0.0f},
        {"leagues/platinum", 3, 0.0f},
        {"leagues/diamond", 4, VehicleAI::kRubberbandIntensity}}) {
    SCOPED_TRACE(league);
    PlayLeague(league, leagueLevel);
    const RacingGameMode& mode = StartTheBossRace("stinger", {1, 1, 1, 1, 1}, 1);
    RunFor(0.5);
    const CharacterData& data = *LeagueController::Instance->GetCurrentBoss().data;
    Ref<VehicleController> boss;
    Ref<VehicleController> bot;
    for (const Ref<VehicleController>& car : mode.vehicles) {
      const MatchInfo::Player player = mode.Match().FindPlayer(car->owner);
      if (!player || !player->IsBot()) continue;
      (player->name.starts_with(data.DialogueTitle()) ? boss : bot) = car;
    }
    ASSERT_TRUE(boss && bot);
    const float strength = *data.raceStrength;
    EXPECT_FLOAT_EQ(boss->acceleration.baseValue, bot->acceleration.baseValue * strength);
    EXPECT_FLOAT_EQ(boss->maxSpeed.baseValue, bot->maxSpeed.baseValue * strength);
    EXPECT_FLOAT_EQ(boss->GetComponent<VehicleAI>()->rubberbandIntensity, band);
    EXPECT_FLOAT_EQ(bot->GetComponent<VehicleAI>()->rubberbandIntensity,
                    VehicleAI::kRubberbandIntensity);
    LeaveTheRace();
  }
}

TEST_P(BossBalanceTest, ANewCarLosesToTheBossAndTheUpgradesOfItsLeagueBeatIt) {
  const BossLeague& league = GetParam();
  PlayLeague(league.league, league.leagueLevel);
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    for (const Ref<CarData>& car : OwnedCars(league.leagueLevel)) {
      const BossRaceResult lost = RaceTheBoss(car->id, {1, 1, 1, 1, 1}, seed);
      const float behind = lost.time - lost.bossTime;
      RecordProperty(fmt::format("{}_{}_lost_by", car->id, seed), fmt::format("{:.2f}", behind));
      EXPECT_GE(behind, kClearMargin) << fmt::format(
          "{} was never upgraded, and finished {:.2f} s behind the boss", car->id, behind);
    }
    const BossRaceResult won = RaceTheBoss("stinger", league.upgraded, seed);
    const float ahead = won.bossTime - won.time;
    RecordProperty(fmt::format("upgrades_{}_won_by", seed), fmt::format("{:.2f}", ahead));
    EXPECT_EQ(won.position, 1);
    EXPECT_GE(ahead, kClearMargin)
        << fmt::format("{:.2f} s to the boss's {:.2f} s", won.time, won.bossTime);
  }
}

// Every league car that a player has at the race is raced new; the seasonal city is raced as the
// bench comes to it, after the last league.
INSTANTIATE_TEST_SUITE_P(
    Leagues, BossBalanceTest,
    testing::Values(BossLeague{"Bronze", "leagues/bronze", 0, {3, 2, 2, 1, 1}},
                    BossLeague{"Silver", "leagues/silver", 1, {4, 4, 3, 1, 1}},
                    BossLeague{"Gold", "leagues/gold", 2, {4, 4, 4, 3, 1}},
                    BossLeague{"Platinum", "leagues/platinum", 3, {4, 4, 5, 3, 1}},
                    BossLeague{"Diamond", "leagues/diamond", 4, {4, 5, 6, 4, 2}},
                    BossLeague{"Champion", "leagues/champion", 5, {6, 6, 6, 4, 3}},
                    BossLeague{"Holiday", "leagues/holiday", 5, {6, 6, 6, 6, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
