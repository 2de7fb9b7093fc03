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
/// other team's goal), `take` and `deliver` (crown tag: drives onto the crown until it carries it,
/// and onto a drop zone until it has delivered it) and `leave`. The view holds "online", "player",
/// for football "red", "blue", "active", "balls" and "ownsBall", and for crown tag "tag": each
/// record's "scores" by id, the "carrier" (0 for none), the "freeCrowns" and "active".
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
