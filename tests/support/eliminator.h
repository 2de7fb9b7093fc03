#pragma once

#include <string>

#include "engine/core/json.h"
#include "support/program_run.h"

namespace game {

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, which
/// enters the elimination quarry against other players when told.
///
/// Commands: `enter`, `drive` (down the road, for the rest of the match) and `leave`. The view
/// holds "online", "player", "state" (the mode's, or -1), "alive", "standings" (each id and score,
/// best first) and "message" (the last one shown).
class Eliminator {
 public:
  explicit Eliminator(const std::string& gameServer);
  ~Eliminator();

  engine::Json Do(const std::string& command = "look");
  /// Throws when the game has not come to see that within `seconds`.
  engine::Json Await(const std::function<bool(const engine::Json& view)>& condition,
                     double seconds = 60);
  std::string Output() const { return process.Output(); }

 private:
  test::ProgramRun process;
};

}  // namespace game
