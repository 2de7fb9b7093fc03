#pragma once

#include "framework/engine_names.h"
#include "framework/util/random_choice.h"
#include "modes/loading/race_info.h"

namespace game {

/// One kind of race event: its title and the races that take turns while it runs.
class RaceEventDefinition : public Asset {
 public:
  static void Describe(Schema<RaceEventDefinition>& schema);

  void OnLoad() override;

  /// The race that the schedule gives for the network time.
  const RaceDefinition& CurrentRace() const;
  /// The network time at which the current race gives way to the next.
  int CurrentRaceEndTime() const;
  /// -1 when it is not one of this event's.
  int IndexOfRace(const RaceDefinition& race) const;

  bool active = true;
  /// Stays the same when the title or the races change.
  std::string guid;
  std::string title;
  PickOrder raceOrder = PickOrder::FixedOrderWrap;
  /// Seconds that a race stays current.
  int raceDuration = 120;
  std::vector<RaceDefinition> races;
};

}  // namespace game
