/*
 * Measures the processor time of saving a game whose store has been filled with a large amount of
 * made-up progress. The filling happens once, before the clock starts, so the loop repeats
 * SaveGame on the same data.
 */
#include <benchmark/benchmark.h>

#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "support/test_game.h"

namespace game {
namespace {

/// About what a player who has been through every city has saved.
void FillLikeALateGame() {
  // Seven scopes, numbered 2 to 8, each with 100 numbers and 10 unit records of 12 values: 700
  // numbers and 70 records in all.
  for (int city = 0; city < 7; ++city) {
    const std::string scope = fmt::format("QTV_Tycoon{}", city + 2);
    for (int key = 0; key < 100; ++key)
      SaveStore().SetDataDouble(fmt::format("Mission-{}", key), key * 1.37, scope);
    for (int unit = 0; unit < 10; ++unit) {
      UnitRecord record;
      for (int key = 0; key < 12; ++key) record[fmt::format("level-{}", key)] = key * 1e9 / 7;
      SaveStore().SetUnitData(fmt::format("{}-{}", scope, unit), record);
    }
  }
}

void SaveGame(benchmark::State& state) {
  test::TestGame game;
  game.Start();
  game.RunFrames();
  StatsManager::instance->Initialize("");
  FillLikeALateGame();
  const std::clock_t start = std::clock();
  for (auto _ : state) SaveStore().SaveGame();
  state.counters["save_game CPU-ms"] =
      1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
}
BENCHMARK(SaveGame)->Iterations(200);

}  // namespace
}  // namespace game
