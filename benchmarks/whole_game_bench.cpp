#include <benchmark/benchmark.h>

#include "support/game_test.h"
#include "support/test_player.h"

namespace game {
namespace {

/// The whole game as a person would play it, with nothing bought and no video watched: the six
/// leagues, then the seasonal city. Each city's figures are the play that it took on the game's
/// clock, in minutes, and the days of the calendar from arriving to leaving.
class WholeGame : public test::GameTest {
 public:
  WholeGame() { SetUp(); }
  ~WholeGame() override { TearDown(); }

 private:
  void TestBody() override {}
};

void WholeGameFigures(benchmark::State& state) {
  WholeGame game;
  test::TestPlayer player(game);
  for (auto _ : state) {
    try {
      player.StartNewGame();
      player.PlayLeagues(6);
      game.WriteFile("settings.json", R"({"remote": {"EventActive-Xmas2020v3": true, )"
                                      R"("EventEnd-Xmas2020v3": "2026-01-01T00:00:00"}})");
      player.PlayEvent();
    } catch (const std::exception& failure) {
      const std::string where =
          player.Figures().empty() ? "" : " in " + player.Figures().back().scene;
      state.SkipWithError((failure.what() + where).c_str());
    }
  }
  double play = 0;
  double days = 0;
  for (const test::CityFigures& city : player.Figures()) {
    state.counters["whole_game_" + city.scene + "_play min"] = city.playSeconds / 60;
    state.counters["whole_game_" + city.scene + "_days d"] = city.days;
    state.counters["whole_game_" + city.scene + "_boss_races_lost races"] = city.bossRacesLost;
    state.counters["whole_game_" + city.scene + "_largest_figure cash"] = city.largestPrice;
    state.counters["whole_game_" + city.scene + "_car_level_at_boss level"] =
        city.carLevelAtFirstBossRace;
    play += city.playSeconds;
    days += city.days;
  }
  state.counters["whole_game_play h"] = play / 3600;
  state.counters["whole_game_days d"] = days;
  state.counters["whole_game_racing h"] = player.RaceSeconds() / 3600;
}

BENCHMARK(WholeGameFigures)->Name("whole_game")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace game
