#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "support/program_run.h"

namespace test {
class TestGame;
}

namespace game {

/// What a game in a process of its own does with each command line, and shows of itself.
class RemoteScript {
 public:
  virtual ~RemoteScript() = default;
  virtual void Obey(const std::string& command) = 0;
  virtual engine::Json View() = 0;
  /// After every frame, for commands that take more than one.
  virtual void Step() {}

  /// The game, for a script that plays it with a player's hands.
  test::TestGame* game = nullptr;
};

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, past
/// the terms and into its first city. It reads one command a line, hands it to its script, and
/// answers with the script's view; `leave` ends it, any other unknown word only looks.
class RemoteGame {
 public:
  using Script = std::function<std::unique_ptr<RemoteScript>()>;
  RemoteGame(const std::string& gameServer, const Script& script);
  ~RemoteGame();

  engine::Json Do(const std::string& command = "look");
  /// Throws when the game has not come to see that within `seconds`.
  engine::Json Await(const std::function<bool(const engine::Json& view)>& condition,
                     double seconds = 60);
  std::string Output() const { return process.Output(); }
  /// Sends the process a signal, such as one that stops it for a while as a busy device might.
  void Signal(int signal) const { process.Signal(signal); }

 private:
  test::ProgramRun process;
};

/// The online status and the session's player id (0 outside a session): how every view begins.
engine::Json ConnectionView();

}  // namespace game
