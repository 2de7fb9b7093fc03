// Plays the whole game from a script, without a window. See docs/playtest.md.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "support/playtest/script_runner.h"
#include "support/test_game.h"

namespace {

using engine::DateTime;

struct Options {
  std::uint64_t seed = 1;
  // Optional, so that 0, the first second of 1970, can be told from no choice at all.
  std::optional<std::int64_t> epoch;
  bool isRealTime = false;
  std::string scene;
  std::pair<int, int> size{engine::Screen::kDefaultSize.x, engine::Screen::kDefaultSize.y};
  bool isVerbose = false;
  std::string script;
};

// Binds each option to its field, so the parser writes straight into options, which must outlive
// the parsing. The delimiter splits 540x960 into the pair 540 and 960.
void Declare(CLI::App& commandLine, Options& options) {
  commandLine.add_option("--seed", options.seed, "Seeds all chance")->capture_default_str();
  commandLine.add_option("--epoch", options.epoch, "The time at the start, in Unix seconds");
  commandLine.add_flag("--realtime", options.isRealTime, "Keep pace with real time");
  commandLine.add_option("--scene", options.scene, "Start with this scene, also of tests/content");
  commandLine.add_option("--size", options.size, "The screen, as 540x960")->delimiter('x');
  commandLine.add_flag("--verbose", options.isVerbose, "Print the whole log");
  commandLine.add_option("script", options.script, "Standard input if there is none");
}

// Has to run before the game starts, since it fills in the launch options that the start uses.
void Configure(test::TestGame& game, const Options& options) {
  // A variable that is set but empty counts as not set, and leaves the game its own folder.
  if (const char* home = std::getenv("PISTONPARK_HOME"); home && *home) {
    game.launch.dataFolder = home;
  }
  game.launch.seed = options.seed;
  game.launch.firstScene = options.scene;
  game.windowSize = {options.size.first, options.size.second};
  if (options.isRealTime) {
    game.UseRealTime();
    game.clock.Set(engine::SystemClock().UtcNow());
  }
  // Comes after the real time is set, so a given epoch wins even with --realtime.
  if (options.epoch) game.clock.Set(DateTime::FromUnixSeconds(static_cast<double>(*options.epoch)));
}

/// Other processes would give up on a game that stood still between two commands.
void KeepPlayingBetweenLines(test::TestGame& game, test::ScriptRunner& runner) {
  // poll sees only what is still in the descriptor. With buffering, lines already taken into
  // memory would go unnoticed and their commands would wait for further input.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  // A timeout of 0 makes poll return at once: 0 means no input yet, so a frame is run. Input, the
  // end of input or an error ends the loop, and the runner reads on.
  runner.beforeReading = [&game] {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (poll(&input, 1, 0) == 0) game.RunFrames();
  };
}

void Play(const Options& options) {
  test::TestGame game;
  test::ScriptRunner runner(game, std::cout);
  Configure(game, options);
  game.Start();
  // Checked after the start and again after the stop, so errors outside the script's own commands
  // fail the run too.
  runner.RequireNoEngineErrors();
  if (options.script.empty()) {
    // Without real time the game simply stands still until the next command, which keeps a run
    // repeatable.
    if (options.isRealTime) KeepPlayingBetweenLines(game, runner);
    runner.Run(std::cin, "stdin");
  } else {
    runner.RunFile(options.script);
  }
  game.Stop();
  runner.RequireNoEngineErrors();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Plays Piston Park from a script, without a window.");
  Declare(commandLine, options);
  // Returns from main by itself after --help or a wrong option, so nothing below runs then.
  CLI11_PARSE(commandLine, argc, argv);

  using engine::log::Level;
  engine::log::SetTerminalLevel(options.isVerbose ? Level::Info : Level::Warning);
  // If a reader closes its end, a write now fails with an error instead of ending the process
  // before the game can stop.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    Play(options);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
