/*
 * Derives an event's id, such as 7200_abc for start 7200 and guid abc, and its seconds left.
 */
#include "accounts/events/race_event.h"

#include "accounts/events/race_event_definition.h"
#include "net/session/network.h"

namespace game {

std::string RaceEvent::id() const {
  return fmt::format("{}_{}", startTimestamp, definition ? definition->guid : "");
}

int RaceEvent::timeRemaining() const { return endTimestamp - net::Network::Time(); }

}  // namespace game
