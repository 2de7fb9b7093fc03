#pragma once

#include <string>

#include "support/remote_game.h"

namespace game {

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, which
/// enters an online race when told.
///
/// Commands: `race` (the track of the online menu's first race), `hold` (the screen, for the rest
/// of the race) and `leave`. The view holds "online", "player", "state", "finished" (the ids that
/// the roster has seen finish), "results" (each id and time in finishing order) and "own" (the
/// local car's "lap", "at" and "speed").
class Racer : public RemoteGame {
 public:
  explicit Racer(const std::string& gameServer);
};

}  // namespace game
