#pragma once

#include <string>

#include "support/remote_game.h"

namespace game {

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, which
/// enters an online race as a player does, by taps.
///
/// Commands: `menu` (the city's button to the online menu, and its arrows on to the event's first
/// plain race), `race` (its RACE! button), `hold` (a finger on the screen, for the rest of the
/// race) and `leave`. The view holds "online", "player", "track" (the scene of the menu's race),
/// "offline" (the menu's popup that says it is connecting),
/// "state", "finished" (the ids that the roster has seen finish), "results" (each id and time in
/// finishing order), "own" (the local car's "lap", "at" and "speed") and, once the player has
/// finished, "banner" (what the finish banner says).
class Racer : public RemoteGame {
 public:
  explicit Racer(const std::string& gameServer);
};

}  // namespace game
