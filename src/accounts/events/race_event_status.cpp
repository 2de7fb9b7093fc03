/*
 * Derives a round's figures on demand from its stored fields; empty race slots add 0, so scores of
 * 50, none and 30 total 80.
 */
#include "accounts/events/race_event_status.h"

#include "net/session/network.h"

namespace game {

int RaceEventStatus::totalScore() const {
  int total = 0;
  for (const std::optional<RaceStatus>& race : races) total += race ? race->score : 0;
  return total;
}

int RaceEventStatus::timeRemaining() const { return endTimestamp - net::Network::Time(); }

}  // namespace game
