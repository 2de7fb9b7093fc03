/*
 * Decides from remote settings whether an event is open to the player, and for how long.
 * IsEventActive passes only when the unlock mission is complete, the event's switch is on and its
 * end lies ahead; the mission is reached through the shared instance.
 */
#include "tycoon_ui/events/event_controller.h"

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "platform/services/remote_settings.h"
#include "tycoon_ui/leagues/league_data.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {
namespace {

// With no controller or no mission set, nothing has to be unlocked and the answer is true.
bool IsUnlockMissionComplete() {
  const Ref<MissionData> mission =
      EventController::instance ? EventController::instance->missionToUnlockEvents : nullptr;
  return !mission || MissionController::IsComplete(mission->id, Mission::kFirstCityScene);
}

}  // namespace

void EventController::Describe(Schema<EventController>& schema) {
  schema.Field("eventLeague", &EventController::eventLeague);
  schema.Field("missionToUnlockEvents", &EventController::missionToUnlockEvents);
}

void EventController::OnCreate() { BecomeInstance(*this, instance); }

bool EventController::IsEventActive(std::string_view eventId) {
  if (!IsUnlockMissionComplete()) return false;
  const std::string key = fmt::format("EventActive-{}", eventId);
  // An event without a setting reads as off.
  if (!platform::RemoteSettings::Get().GetBool(key, false)) return false;
  return GetSecondsUntilEventEnd(eventId) > 0;
}

// Goes negative once the end has passed: 90 seconds after it the result is -90, which
// IsEventActive rejects.
double EventController::GetSecondsUntilEventEnd(std::string_view eventId) {
  const std::string text =
      platform::RemoteSettings::Get().GetString(fmt::format("EventEnd-{}", eventId));
  // An end that cannot be read lies at the start of time: the event is over.
  const DateTime end = DateTime::Parse(text).value_or(DateTime());
  return (end - engine::WallClock::Get().Now()).TotalSeconds();
}

}  // namespace game
