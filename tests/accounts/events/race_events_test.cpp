/*
 * Drives the race event rules through a test profile, a movable clock and a server that keeps the
 * leaderboard. The current event follows from the clock alone, finished races change the status
 * kept in the profile, and a rising total goes on to the server. Tests read the status straight
 * from the profile and the posted total by waiting for a reply. Completing an event takes its
 * status out of the current list, so a test that still needs it must copy it first. The last test
 * checks the text of the race timer and needs no running game.
 */
#include "accounts/events/event_results.h"
#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_manager.h"
#include "engine/content/load.h"
#include "net/link/server_api.h"
#include "net/session/network.h"
#include "online/menus/racing_menu.h"
#include "support/profile_test.h"

namespace game {
namespace {

// Seconds in a day. It leaves a remainder of 6 when divided by 7, which is why the daily event
// index steps as it does below.
constexpr int kDay = 86'400;

class RaceEventsTest : public test::ProfileTest {
 protected:
  static int Now() { return net::Network::Time(); }

  /// The player's total on the current event's board, as the server has it.
  int PostedTotal() {
    // Empty until the reply comes, which keeps three outcomes apart: -1 for no reply, 0 for a
    // reply without a row for this player, and otherwise the score in the row.
    std::optional<int> score;
    net::ServerAPI::Instance->FetchLeaderboard(
        RaceEventManager::currentEvent().id(), 0, 9, true, [&](const Json& reply) {
          score = 0;
          for (const Json& row : reply["Lb"].AsArray()) {
            if (row["playerKey"] == Json(Profile().PublicKey())) score = row["score"].AsInt();
          }
        });
    RunUntil([&] { return score.has_value(); }, 10);
    return score.value_or(-1);
  }

  // Dereferences the lookup without a check, so call it only while the current event has a status.
  // The lookup gives null once the event is completed.
  static RaceEventStatus& Status() {
    return *Profile().GetCurrentRaceEventStatus(RaceEventManager::currentEvent().id());
  }
};

TEST_F(RaceEventsTest, EveryClientWorksTheEventAndItsRaceOutOfTheClock) {
  const RaceEvent& event = RaceEventManager::currentEvent();
  const std::vector<Ref<RaceEventDefinition>>& events = GameInfo::Instance().events;
  ASSERT_EQ(events.size(), 7);
  // Integer division cuts the time down to the start of its day: at 100000 it is 100000 / 86400 =
  // 1, so the event starts at 86400.
  EXPECT_EQ(event.startTimestamp, Now() / kDay * kDay);
  EXPECT_EQ(event.endTimestamp, event.startTimestamp + kDay);
  // The index comes from the timestamp in seconds, not from a day number: 86400 % 7 = 6, and a day
  // later 172800 % 7 = 5, so the turn goes back by one each day.
  EXPECT_EQ(event.definition, events[event.startTimestamp % 7]);
  EXPECT_EQ(event.id(), fmt::format("{}_{}", event.startTimestamp, event.definition->guid));
  EXPECT_EQ(RaceEventManager::currentEventTimeRemaining(), event.endTimestamp - Now());

  const RaceEventDefinition& definition = *event.definition;
  // Race periods are counted from time zero, not from the start of the event. With a duration of
  // 600 at time 100000 the period is 166, which ends at 167 * 600 = 100200; of four races, number
  // 166 % 4 = 2 is on.
  const int period = Now() / definition.raceDuration;
  EXPECT_TRUE(
      definition.CurrentRace().IsSameRace(definition.races[period % definition.races.size()]));
  EXPECT_EQ(definition.CurrentRaceEndTime(), (period + 1) * definition.raceDuration);

  std::vector<std::string> ended;
  const Subscription heard = RaceEventManager::OnEventEnded.Subscribe(
      [&](const RaceEvent& over) { ended.push_back(over.id()); });
  // Copied before the clock moves, so the comparison does not depend on what `event` refers to
  // afterwards.
  const std::string first = event.id();
  clock.Advance(TimeSpan::FromSeconds(kDay));
  // No frame runs after the clock moves, so it is asking for the event that notices the change of
  // day. The second call shows that the end is not announced again.
  RaceEventManager::currentEvent();
  RaceEventManager::currentEvent();
  EXPECT_EQ(ended, std::vector{first}) << "once, with the event that ended";
  EXPECT_NE(RaceEventManager::currentEvent().definition, events[(Now() / kDay * kDay - kDay) % 7])
      << "a day moves the turn on by six of seven";
}

TEST_F(RaceEventsTest, AnEventRaceKeepsItsBestAndPostsTheTotalWhenItRises) {
  const RaceEvent event = RaceEventManager::currentEvent();
  const std::vector<RaceDefinition>& races = event.definition->races;
  std::vector<int> heard;
  const Subscription listener = RaceEventManager::OnRaceFinished.Subscribe(
      [&](PlayerProfile&, const RaceEvent&, const RaceDefinition&, int score) {
        heard.push_back(score);
      });
  // The 3 does not replace the 5, but it still counts as a finished race. That leaves a best of 7
  // after three races, and the 4 from the second race makes the total 11.
  for (const int score : {5, 3, 7})
    RaceEventManager::RaceFinished(Profile(), event, races[0], score);
  RaceEventManager::RaceFinished(Profile(), event, races[1], 4);
  EXPECT_EQ(heard, (std::vector{5, 3, 7, 4}));
  // The status has a slot for each race of the event, also for those not yet driven.
  ASSERT_EQ(Status().races.size(), races.size());
  EXPECT_EQ(Status().races[0]->score, 7);
  EXPECT_EQ(Status().races[0]->numRacesFinished, 3);
  EXPECT_EQ(Status().totalScore(), 11);
  EXPECT_EQ(PostedTotal(), 11);

  RaceDefinition elsewhere{.trackName = "Racing_Nowhere"};
  RaceEventManager::RaceFinished(Profile(), event, elsewhere, 50);
  EXPECT_EQ(Status().totalScore(), 11) << "a race of no event changes nothing";
  // Listeners hear of the foreign race too, as the fifth call; only the status ignores it.
  EXPECT_EQ(heard.size(), 5);

  RestartGame();
  EXPECT_EQ(Status().races[0]->score, 7) << "saved with the profile";
}

TEST_F(RaceEventsTest, AStatusStoredWithFewerSlotsGetsOneForEachRace) {
  RaceEvent event = RaceEventManager::currentEvent();
  // One slot with a score of 2, whatever the number of races. It has to be saved before the
  // restart for the loading code to meet it.
  Profile().currentEvents = {{.id = event.id(),
                              .eventDefinitionId = event.definition->guid,
                              .races = {RaceStatus{.score = 2}}}};
  PlayerProfile::Save();
  RestartGame();
  event = RaceEventManager::currentEvent();
  EXPECT_EQ(Status().races.size(), event.definition->races.size()) << "mended as it loads";
  // Shortened again in memory, after loading has mended it, so that finishing a race has to
  // restore the slots by itself. The slot that stays still holds 2, and 2 + 6 gives the total of
  // 8.
  Status().races.resize(1);
  const RaceDefinition& last = event.definition->races.back();
  RaceEventManager::RaceFinished(Profile(), event, last, 6);
  EXPECT_EQ(Status().races.size(), event.definition->races.size());
  EXPECT_EQ(Status().races.back()->score, 6);
  EXPECT_EQ(Status().totalScore(), 8);
}

TEST_F(RaceEventsTest, CompletingAnEventMovesTheLastIntoItsPlace) {
  Profile().currentEvents = {{.id = "a"}, {.id = "b"}, {.id = "c"}};
  // The last entry fills the gap, so a, b, c becomes c, b. Code that walks the list must not count
  // on its order. An unknown id changes neither list.
  RaceEventManager::EventCompleted(Profile(), "a");
  RaceEventManager::EventCompleted(Profile(), "missing");
  ASSERT_EQ(Profile().currentEvents.size(), 2);
  EXPECT_EQ(Profile().currentEvents[0].id, "c");
  EXPECT_EQ(Profile().currentEvents[1].id, "b");
  ASSERT_EQ(Profile().completedEvents.size(), 1);
  EXPECT_EQ(Profile().completedEvents[0].id, "a");
  // Here the completed entry is itself the last, so nothing has to move into its place.
  RaceEventManager::EventCompleted(Profile(), "b");
  EXPECT_EQ(Profile().currentEvents.size(), 1);
}

TEST_F(RaceEventsTest, AnEndedEventPaysOnceHoweverManyPopupsItOpens) {
  EXPECT_EQ(EventResults::CoinsForPlace(1), 200);
  EXPECT_EQ(EventResults::CoinsForPlace(3), 150);
  EXPECT_EQ(EventResults::CoinsForPlace(500), 50) << "clamped to the least";

  const RaceEvent event = RaceEventManager::currentEvent();
  RaceEventManager::RaceFinished(Profile(), event, event.definition->races[0], 9);
  // A copy, because the payout removes the live status from the profile while the popups still
  // work with theirs.
  const RaceEventStatus status = Status();
  const int before = Coins().Count(Profile().Inventory);
  std::vector<Ref<EventResults>> popups;
  for (int i = 0; i < 3; ++i) {
    popups.push_back(
        Instantiate(engine::LoadTemplate("online/event_results"))->GetComponent<EventResults>());
    popups.back()->OpenEvent(status);
  }
  RunFor(1);
  const auto open =
      std::ranges::count_if(popups, [](const Ref<EventResults>& p) { return p && p->IsOpen(); });
  EXPECT_EQ(open, 1) << "the waiting ones give way to the last";
  // A popup that gave way may already be destroyed, which its reference shows by testing false, so
  // only those that remain are closed.
  for (const Ref<EventResults>& popup : popups) {
    if (popup) popup->CloseAndDestroy();
  }
  RunFor(1);
  // One reward for first place, not three: the popups share a status, and the event can be
  // completed only once.
  EXPECT_EQ(Coins().Count(Profile().Inventory), before + 200);
  EXPECT_EQ(Profile().GetCurrentRaceEventStatus(status.id), nullptr);
  EXPECT_EQ(Profile().completedEvents.size(), 1);
}

TEST(RacingMenuText, TheRaceTimerShowsMinutesAndSeconds) {
  // 125 seconds are 2 * 60 + 5. The minutes appear from 60 upwards, even with 0 seconds left over,
  // and a time below zero is shown as zero.
  EXPECT_EQ(RacingMenu::RaceTimerText(125), "\uE004 2 min 5s");
  EXPECT_EQ(RacingMenu::RaceTimerText(60), "\uE004 1 min 0s");
  EXPECT_EQ(RacingMenu::RaceTimerText(59), "\uE004 59s");
  EXPECT_EQ(RacingMenu::RaceTimerText(-4), "\uE004 0s");
}

}  // namespace
}  // namespace game
