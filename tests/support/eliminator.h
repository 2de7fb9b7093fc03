#pragma once

#include <string>

#include "support/remote_game.h"

namespace game {

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, which
/// enters the elimination quarry against other players when told.
///
/// Commands: `enter`, `drive` (down the road, for the rest of the match, once its car has come) and
/// `leave`. The view holds "online", "player", "state" (the mode's, or -1), "alive", "standings"
/// (each id and score, best first) and "message" (the last one shown).
class Eliminator : public RemoteGame {
 public:
  explicit Eliminator(const std::string& gameServer);
};

}  // namespace game
