// Random play over the whole game for hours of its clock: `./dev stress monkey HOURS [SEED]`.
// Seeds take turns to start from a fresh folder and from a late save, which the test player makes
// first. Each prints a line; a failure names its seed, which repeats it with --seed and --seeds 1.

#include "support/monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/flow/game_controller.h"
#include "support/temporary_folder.h"
#include "support/test_player.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  double hours = 10;
  double hoursPerSeed = 0.5;
  std::uint64_t seed = 1;
  std::optional<int> seeds;
  int lateCities = 3;
  bool isVerbose = false;
};

/// A save of a player who has won `cities` cities, and the time on the clock when he stopped.
struct LateSave {
  test::TemporaryFolder folder;
  engine::DateTime time;
};

void MakeLateSave(int cities, LateSave& save) {
  test::TestGame game;
  game.Start();
  test::TestPlayer player(game);
  player.StartNewGame();
  player.PlayLeagues(cities);
  double hours = 0;
  for (const test::CityFigures& city : player.Figures()) hours += city.playSeconds / 3600;
  fmt::print("the late save is in {}, after {:.1f} h of play\n",
             game::GameController::instance->currentLevel, hours);
  game.Stop();
  fs::copy(game.DataPath(), save.folder.Path(), fs::copy_options::recursive);
  save.time = game.clock.UtcNow();
}

/// Plays one seed; says how it went, and whether it went well.
bool PlaySeed(std::uint64_t seed, const LateSave* late, const Options& options) {
  test::TestGame game;
  if (late) {
    fs::copy(late->folder.Path(), game.DataPath(), fs::copy_options::recursive);
    game.clock.Set(late->time);
  }
  game.launch.seed = seed;
  test::Monkey monkey(game, seed);
  if (options.isVerbose) {
    monkey.onStep = [](int step, const std::string& what) { fmt::print("  {} {}\n", step, what); };
  }
  const char* start = late ? "a late save" : "a fresh folder";
  try {
    game.Start();
    monkey.Play(options.hoursPerSeed * 3600);
    monkey.CheckMemoryIsLevel();
    game.Stop();
  } catch (const std::exception& failure) {
    fmt::print("seed {} from {}: FAILED {}\n", seed, start, failure.what());
    return false;
  }
  const std::vector<double>& memory = monkey.MemorySamples();
  fmt::print("seed {} from {}: {:.2f} h, {} steps, {} restarts, memory {:.0f} MB to {:.0f} MB\n",
             seed, start, options.hoursPerSeed, monkey.Steps(), monkey.Restarts(),
             memory.front() / 1e6, memory.back() / 1e6);
  std::fflush(stdout);
  return true;
}

int Run(const Options& options) {
  const int seeds = options.seeds.value_or(
      std::max(1, static_cast<int>(std::ceil(options.hours / options.hoursPerSeed))));
  LateSave late;
  if (seeds > 1 || options.seed % 2 == 0) {
    fmt::print("making a late save: {} cities won by the test player\n", options.lateCities);
    std::fflush(stdout);
    MakeLateSave(options.lateCities, late);
  }
  int failures = 0;
  for (int index = 0; index < seeds; ++index) {
    const std::uint64_t seed = options.seed + index;
    // Odd seeds start afresh, even ones from the late save.
    failures += !PlaySeed(seed, seed % 2 == 0 ? &late : nullptr, options);
  }
  fmt::print("{} seeds, {} failed\n", seeds, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Plays Piston Park at random, and checks what must always hold.");
  commandLine.add_option("--hours", options.hours, "Hours of play in all")->capture_default_str();
  commandLine.add_option("--hours-per-seed", options.hoursPerSeed, "Hours of play of each seed")
      ->capture_default_str();
  commandLine.add_option("--seed", options.seed, "The first seed")->capture_default_str();
  commandLine.add_option("--seeds", options.seeds, "How many seeds, in place of --hours");
  commandLine.add_option("--late-cities", options.lateCities, "Cities won for the late save")
      ->capture_default_str();
  commandLine.add_flag("--verbose", options.isVerbose, "Print each step");
  CLI11_PARSE(commandLine, argc, argv);

  engine::log::SetTerminalLevel(engine::log::Level::EngineError);
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
  }
}
