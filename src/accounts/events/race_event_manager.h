#pragma once

#include <optional>

#include "accounts/events/race_event.h"

namespace game {

class PlayerProfile;
struct RaceDefinition;

/// The schedule of the race events, and the player's results in them. Every client agrees on the
/// current event and race from the network clock alone.
class RaceEventManager {
 public:
  static RaceEventManager& instance();

  /// Works the current event out again when it has ended, which announces the end of the last.
  static const RaceEvent& currentEvent();
  static int currentRaceTimeRemaining();
  static int currentEventTimeRemaining();

  /// Records a finished race of an event: its best score, and the board's total when it rose.
  static void RaceFinished(PlayerProfile& profile, const RaceEvent& raceEvent,
                           const RaceDefinition& race, int score);
  /// Moves the event's status to the completed ones; the caller saves.
  static void EventCompleted(PlayerProfile& profile, std::string_view eventId);

  void UpdateCurrentEvent();

  static inline Event<PlayerProfile&, const RaceEvent&, const RaceDefinition&, int> OnRaceFinished;
  static inline Event<const RaceEvent&> OnEventEnded;

 private:
  std::optional<RaceEvent> currentScheduledEvent;
};

}  // namespace game
