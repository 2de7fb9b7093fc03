/*
 * Starts and leaves online races through LevelLoader and checks what that does to state shared
 * with the rest of the game: RaceController's race, RaceInfo::currentRace and the loaded scenes.
 * The fixture goes from the city to the online menu and finds the loader there. Starting and
 * leaving a race take time, so the tests run the game on after such a call before they look at the
 * result.
 */
#include "modes/loading/level_loader.h"

#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_manager.h"
#include "engine/content/load.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_controller.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "online/game_info.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "support/in_city_test.h"

namespace game {
namespace {

/// An online race, started from the online menu over a city that has raced a challenge.
class LevelLoaderTest : public test::InCityTest {
 protected:
  void SetUp() override {
    InCityTest::SetUp();
    ASSERT_TRUE(Flow().LoadOnlineMenu("OnlineMenu"));
    ClearTheScreen();
    loader = engine::FindComponent<LevelLoader>();
    ASSERT_TRUE(loader);
  }

  void StartOnlineRace(const std::string& track) {
    loader->StartRace({.race = {.gameMode = GameModeType::Racing,
                                .track = track,
                                .trackName = track,
                                .trackDisplayName = track}});
    // Waits for both conditions, as the mode's instance alone would not show that the track is the
    // active scene.
    RunUntil([&] { return RacingGameMode::Instance && Scenes::Active().Name() == track; }, 10);
  }

  Ref<LevelLoader> loader;
};

TEST_F(LevelLoaderTest, AnOnlineRaceTakesNothingOfTheLastTycoonRaceAndIsUnloadedOnLeaving) {
  RaceController& races = *RaceController::instance;
  // What a Tycoon challenge leaves behind: the start of the online race has to reset all three.
  races.currentRace = engine::LoadAsset<RaceData>("races/sunny_hills");
  races.isChallenge = true;
  races.raceMode = RaceController::RaceMode::Challenge;

  StartOnlineRace("Racing_DustyCanyon");
  EXPECT_EQ(net::Network::Mode(), net::NetworkMode::Client);
  EXPECT_FALSE(races.currentRace) << "its conditions and sky are not this race's";
  EXPECT_FALSE(races.IsChallenge()) << "it posts nothing to the challenge's board";
  EXPECT_EQ(races.raceMode, RaceController::RaceMode::Regular);
  EXPECT_EQ(engine::FindComponents<RacingGameMode>().size(), 1u);

  // Another level load while the track stands makes it no second mode.
  GameController::OnLevelLoaded.Raise();
  RunFrames(2);
  EXPECT_EQ(engine::FindComponents<RacingGameMode>().size(), 1u);

  loader->GotoMainMenu();
  // A second later the track, its mode and the current race all have to be gone, with the menu
  // active again.
  RunFor(1);
  EXPECT_FALSE(GameController::IsSceneLoaded("Racing_DustyCanyon"));
  EXPECT_FALSE(*RaceInfo::currentRace);
  EXPECT_TRUE(engine::FindComponents<RacingGameMode>().empty());
  EXPECT_EQ(Scenes::Active().Name(), "OnlineMenu");
}

TEST_F(LevelLoaderTest, ATrackThatTheGameDoesNotHaveLoadsNothing) {
  const size_t loaded = Scenes::Loaded().size();
  // Among these are a path that climbs out of its folder and the menu scene that is already
  // active: being loadable does not make a scene a track.
  for (const std::string& track :
       {"Racing_Nowhere", "../scenes/Racing_SunnyHills", "QTV_Tycoon2v2", "OnlineMenu"}) {
    loader->StartRace({.race = {.trackName = track}});
    RunFor(1);
    EXPECT_FALSE(*RaceInfo::currentRace) << track;
    EXPECT_EQ(Scenes::Loaded().size(), loaded) << track;
    // Exactly one error for each name; a second message fails, and so does none.
    EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre("There is no track named " + track));
  }
  EXPECT_EQ(Scenes::Active().Name(), "OnlineMenu");
}

TEST_F(LevelLoaderTest, StepsBackFromTheFirstRaceToTheLastOfTheCurrentEvent) {
  // A reference, so the races added below go into the event itself.
  RaceEventDefinition& event = *RaceEventManager::currentEvent().definition;
  // Another count than that of the events, which the index does not go round.
  while (event.races.size() <= GameInfo::Instance().events.size()) {
    // With three events and two races this adds two copies, making four races. The event needs at
    // least one race to copy.
    event.races.push_back(event.races.front());
  }
  const int races = static_cast<int>(event.races.size());
  loader->trackIndex = 1;
  loader->PreviousTrack();
  EXPECT_EQ(loader->trackIndex, 0);
  EXPECT_TRUE(loader->manualTrack);
  // From 0 the step goes to the last race: index 3 with four races, where going round three events
  // would give 2.
  loader->PreviousTrack();
  EXPECT_EQ(loader->trackIndex, races - 1);
}

}  // namespace
}  // namespace game
