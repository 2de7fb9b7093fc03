#pragma once

#include <string>

#include "framework/engine_names.h"

namespace game {

class RaceEventDefinition;

/// One period of the race events' schedule, which every client works out from the network clock.
struct RaceEvent {
  /// Names the event's board on the game server, and its status in the profile.
  std::string id() const;
  /// In seconds; 0 or less once it is over.
  int timeRemaining() const;

  /// Network times in seconds.
  int startTimestamp = 0;
  int endTimestamp = 0;
  Ref<RaceEventDefinition> definition;
};

}  // namespace game
