#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The player's results in one race of an event.
struct RaceStatus {
  static void SavedFields(auto& self, auto field) {
    field("score", self.score);
    field("numRacesFinished", self.numRacesFinished);
  }

  int score = 0;
  int numRacesFinished = 0;
};

/// The player's part in one round of a race event.
struct RaceEventStatus {
  static void SavedFields(auto& self, auto field) {
    field("id", self.id);
    field("eventDefinitionId", self.eventDefinitionId);
    field("startTimestamp", self.startTimestamp);
    field("endTimestamp", self.endTimestamp);
    field("races", self.races);
  }

  /// The best scores of the races driven so far, added up.
  int totalScore() const;
  /// In seconds; 0 or less once the event is over.
  int timeRemaining() const;

  std::string id;
  std::string eventDefinitionId;
  /// Network time in seconds.
  int startTimestamp = 0;
  int endTimestamp = 0;
  /// Empty slots are races not yet driven.
  std::vector<std::optional<RaceStatus>> races;
};

}  // namespace game
