/*
 * Works out the running event from the network clock and records the player's scores in it. When
 * currentEvent is asked for after an event's end, it puts the next one in place, and that call
 * raises OnEventEnded. RaceFinished updates the event's status in the profile and posts a better
 * total; EventCompleted later moves that status to the completed list.
 */
#include "accounts/events/race_event_manager.h"

#include "accounts/events/race_event_definition.h"
#include "accounts/profile/player_profile.h"
#include "net/link/server_api.h"
#include "net/session/network.h"
#include "online/game_info.h"

namespace game {
namespace {

PerRun<std::optional<RaceEventManager>> manager;

// At least 1, since times are divided by it.
int EventDuration() { return std::max(GameInfo::Instance().raceEventDuration, 1); }

// A new status lives inside the currentEvents vector, so the reference holds only until that list
// changes. Its race slots start empty.
RaceEventStatus& StatusFor(PlayerProfile& profile, const RaceEvent& raceEvent) {
  const std::string id = raceEvent.id();
  if (RaceEventStatus* status = profile.GetCurrentRaceEventStatus(id)) return *status;
  return profile.currentEvents.emplace_back(RaceEventStatus{
      .id = id,
      .eventDefinitionId = raceEvent.definition->guid,
      .startTimestamp = raceEvent.startTimestamp,
      .endTimestamp = raceEvent.endTimestamp,
      .races = std::vector<std::optional<RaceStatus>>(raceEvent.definition->races.size())});
}

void PostTotal(const std::string& eventId, int total) {
  const std::string playerId = PlayerProfile::local().PlayerId;
  if (!net::ServerAPI::Instance) return log::Warning("No game server to post the score to");
  net::ServerAPI::Instance->SendLeaderboardScore(
      eventId, playerId, total, [playerId, total](const Json&) {
        log::Info("Player ({}) leaderboard score sent: {}", PlayerProfile::LoggedId(playerId),
                  total);
      });
}

}  // namespace

RaceEventManager& RaceEventManager::instance() {
  if (!*manager) {
    manager->emplace();
    (*manager)->UpdateCurrentEvent();
  }
  return **manager;
}

void RaceEventManager::UpdateCurrentEvent() {
  std::optional<RaceEvent> previous = std::move(currentScheduledEvent);
  const std::vector<Ref<RaceEventDefinition>>& events = GameInfo::Instance().events;
  const int duration = EventDuration();
  // Integer division rounds down to the period's start: at 10000 with 3600, 2 * 3600 gives 7200,
  // and the end is 10800.
  const int start = net::Network::Time() / duration * duration;
  currentScheduledEvent = RaceEvent{.startTimestamp = start,
                                    .endTimestamp = start + duration,
                                    .definition = events.at(start % events.size())};
  // Raised once the new event is in place, so a listener that asks for the current event gets the
  // new one. The first update has no previous event and raises nothing.
  if (previous) OnEventEnded.Raise(*previous);
}

const RaceEvent& RaceEventManager::currentEvent() {
  RaceEventManager& self = instance();
  if (!self.currentScheduledEvent || self.currentScheduledEvent->timeRemaining() <= 0) {
    self.UpdateCurrentEvent();
  }
  return *self.currentScheduledEvent;
}

// At 10000 with 3600 this is 3600 - 2800 = 800; on a boundary it gives the whole duration, not 0.
int RaceEventManager::currentEventTimeRemaining() {
  const int duration = EventDuration();
  return duration - net::Network::Time() % duration;
}

int RaceEventManager::currentRaceTimeRemaining() {
  const int duration = currentEvent().definition->raceDuration;
  return duration - net::Network::Time() % duration;
}

void RaceEventManager::RaceFinished(PlayerProfile& profile, const RaceEvent& raceEvent,
                                    const RaceDefinition& race, int score) {
  RaceEventStatus& status = StatusFor(profile, raceEvent);
  // A status stored before the event's races changed still has a slot for each.
  if (status.races.size() < raceEvent.definition->races.size()) {
    status.races.resize(raceEvent.definition->races.size());
  }
  // A race that is not in the event changes no slot, yet the profile is still saved and
  // OnRaceFinished raised.
  if (const int index = raceEvent.definition->IndexOfRace(race); index >= 0) {
    std::optional<RaceStatus>& slot = status.races[index];
    if (!slot) slot.emplace();
    // An equal or lower score posts nothing, but the race still counts as finished below.
    if (score > slot->score) {
      slot->score = score;
      const int total = status.totalScore();
      log::Info("New highscore for race #{}: {} -> New total best: {}", index, score, total);
      PostTotal(status.id, total);
    }
    ++slot->numRacesFinished;
  }
  PlayerProfile::Save();
  OnRaceFinished.Raise(profile, raceEvent, race, score);
}

void RaceEventManager::EventCompleted(PlayerProfile& profile, std::string_view eventId) {
  std::vector<RaceEventStatus>& current = profile.currentEvents;
  const auto found = std::ranges::find(current, eventId, &RaceEventStatus::id);
  if (found == current.end()) return;
  profile.completedEvents.push_back(std::move(*found));
  // The last status fills the gap, so removing A from A, B, C leaves C, B. The check avoids moving
  // the last element onto itself.
  if (found != current.end() - 1) *found = std::move(current.back());
  current.pop_back();
}

}  // namespace game
