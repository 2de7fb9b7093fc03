#pragma once

#include <string>

#include "engine/core/json.h"
#include "support/program_run.h"

namespace game {

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, which
/// enters an arena match when told.
///
/// Commands: `enter SCENE` (as the online menu does, with no city beneath), `play` (the football
/// lobby's button), `goal` (football: takes the ball with its car if need be, and puts it into the
/// other team's goal) and `leave`. The view holds "online", "player", and for football "red",
/// "blue", "active", "balls" and "ownsBall".
class ArenaPlayer {
 public:
  explicit ArenaPlayer(const std::string& gameServer);
  ~ArenaPlayer();

  engine::Json Do(const std::string& command = "look");
  /// Throws when the game has not come to see that within `seconds`.
  engine::Json Await(const std::function<bool(const engine::Json& view)>& condition,
                     double seconds = 60);
  std::string Output() const { return process.Output(); }

 private:
  test::ProgramRun process;
};

}  // namespace game
