#pragma once

#include "framework/controller.h"

namespace game {

class LeagueData;
class MissionData;

/// Answers whether a seasonal event is open now. The operators open and close each one by the
/// remote settings "EventActive-" and "EventEnd-" followed by its id.
class EventController : public Controller {
 public:
  static void Describe(Schema<EventController>& schema);

  void OnCreate() override;
  void Initialize() override { initialized = true; }

  static bool IsEventActive(std::string_view eventId);
  static bool IsEventActive() { return IsEventActive(ActiveEventID); }
  /// Negative once it has ended, or when its end cannot be read.
  static double GetSecondsUntilEventEnd(std::string_view eventId);

  static inline Ref<EventController> instance;
  static constexpr std::string_view ActiveEventID = "Xmas2020v3";

  /// The seasonal city's league.
  Ref<LeagueData> eventLeague;

  /// The story mission of the first city that opens every event; none opens them at once.
  Ref<MissionData> missionToUnlockEvents;
};

}  // namespace game
