#pragma once

#include <string>

#include "support/remote_game.h"

namespace game {

/// The whole game in a process of its own and in real time, on the backend at `gameServer`, which
/// enters an arena match when told.
///
/// Commands: `enter SCENE` (as the online menu does, with no city beneath), `play` (the football
/// lobby's button), `goal` (football: takes the ball with its car if need be, and puts it into the
/// other team's goal), `take` and `deliver` (crown tag: drives onto the crown until it carries it,
/// and onto a drop zone until it has delivered it), `wreck` (lets a wrecking ball out behind its
/// car once it has one), `hurt` (runs its car into another car's wrecking ball until its health is
/// below a third) and `leave`. The view holds "online", "player", the own car's "health" and
/// "warning" (its bar's red pulse), the "wreckingBalls" this game shows, for football "red",
/// "blue", "active", "balls", "ownsBall", "listed" (the players in its list) and "message" (the
/// centre line while it shows), and for crown tag "tag": each record's "scores" by id, the
/// "carrier" (0 for none), the "freeCrowns", "nearest" (metres from the local car to the nearest
/// other, -1 for none) and "active".
class ArenaPlayer : public RemoteGame {
 public:
  explicit ArenaPlayer(const std::string& gameServer);
};

}  // namespace game
