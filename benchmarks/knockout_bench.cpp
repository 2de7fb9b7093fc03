#include <algorithm>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/content/content_files.h"
#include "modes/elimination/elimination_game_mode.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "support/playtest/script_runner.h"
#include "support/test_game.h"

namespace game {
namespace {

constexpr int kMatches = 20;
constexpr double kLongestMatch = 600;

/// When the cars dropped out, in seconds after "GO!", and when the match was over.
struct Knockout {
  std::vector<float> dropOuts;
  float length = 0;
};

/// Quarry Knockout entered from the online menu with the bots on, and the player's car taken off
/// the grid for a fourth bot, so that four bots race it to its end.
Knockout PlayKnockout(std::uint64_t seed) {
  test::TestGame game;
  game.launch.seed = seed;
  game.Start();
  std::istringstream script(
      "include parts/into_city.play\n"
      "wait 1\ntap \"Online\"\nuntil \"RACE!\" 20\nwait 2.5\n"
      "tap \"RACE!\"\nuntil \"Waiting for players…\" 20\nwait 1.5\ntap \"Race the bots\"\n");
  std::ostringstream printed;
  test::ScriptRunner(game, printed)
      .Run(script, engine::ContentFiles::BesideProgram("playtests/script"));
  using State = EliminationGameMode::State;
  game.RunUntil([] {
    const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
    return mode && mode->GetState() == State::Countdown;
  });
  const Ref<EliminationGameMode> mode = EliminationGameMode::Instance;
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  // Out of the match as well as off the grid, as one who has left: a player still in the match
  // counts in every arch's field, and with no car to bring through the arches none would be out.
  scene->DestroyNetworkObject(scene->LocalPlayer());
  scene->SetPlayerObject(*net::Network::playerId, {});
  mode->Match().RemovePlayer(*net::Network::playerId);
  mode->AddBot();
  game.RunUntil([&] { return mode->GetState() == State::Racing; });

  Knockout knockout;
  size_t alive = mode->PlayersAlive().size();
  game.RunUntil(
      [&] {
        const size_t now = mode->PlayersAlive().size();
        if (now < alive) knockout.dropOuts.push_back(mode->RaceTime());
        alive = now;
        return mode->GetState() == State::GameOver;
      },
      kLongestMatch);
  knockout.length = mode->RaceTime();
  game.Stop();
  return knockout;
}

float Median(std::vector<float> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void KnockoutMatchLength(benchmark::State& state) {
  std::vector<float> lengths;
  std::vector<float> firstDropOuts;
  for (auto _ : state) {
    for (std::uint64_t seed = 1; seed <= kMatches; ++seed) {
      const Knockout knockout = PlayKnockout(seed);
      lengths.push_back(knockout.length);
      if (!knockout.dropOuts.empty()) firstDropOuts.push_back(knockout.dropOuts.front());
    }
  }
  state.counters["knockout_match_shortest s"] = std::ranges::min(lengths);
  state.counters["knockout_match_median s"] = Median(lengths);
  state.counters["knockout_first_drop_out_median s"] = Median(firstDropOuts);
}
BENCHMARK(KnockoutMatchLength)->Name("knockout_match")->Iterations(1);

}  // namespace
}  // namespace game
