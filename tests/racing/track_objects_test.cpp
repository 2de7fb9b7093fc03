/*
 * Checks the objects that describe a track: checkpoints, starting grid, road, settings and the
 * pickups it lays out. Most tests look an object up in the loaded track and compare its lists and
 * positions with each other, so the track's data is tested along with the code. The pickup tests
 * first write collected counts to the save, because the number left is worked out from them.
 */
#include "framework/save/game_state_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/race_keys.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_list.h"
#include "racing/track/grid_spawn.h"
#include "racing/track/road.h"
#include "racing/track/starting_grid.h"
#include "racing/track/track_config.h"
#include "racing/track/track_settings.h"
#include "support/race_track_test.h"
#include "tycoon_ui/races/racing_reward_ui.h"

namespace game {
namespace {

using TrackObjectsTest = test::RaceTrackTest;

TEST_F(TrackObjectsTest, CheckpointsRunInDrivingOrderFromJustAfterTheLine) {
  const CheckpointList& list = *FindObject("Checkpoints")->GetComponent<CheckpointList>();
  ASSERT_GE(list.checkpoints.size(), 4u);
  // Numbers start at 0 and have no gaps, so the highest is one less than the count, and each
  // checkpoint must carry that same value.
  const int last = static_cast<int>(list.checkpoints.size()) - 1;
  double previous = 0;
  for (const auto& [number, checkpoint] : list.checkpoints) {
    EXPECT_EQ(checkpoint->number, number);
    EXPECT_EQ(checkpoint->lastCheckpointNumber, last);
    // Strictly rising from above 0, so two checkpoints at the same position would fail as well.
    EXPECT_GT(checkpoint->trackPosition, previous);
    EXPECT_LT(checkpoint->trackPosition, 0.97) << "before the grid";
    // A car put back at a checkpoint appears 2.5 units in front of it, along the checkpoint's own
    // forward direction.
    EXPECT_NEAR(Distance(checkpoint->spawnPoint->Position(),
                         checkpoint->Object().Position() + checkpoint->Object().Forward() * 2.5f),
                0, 1e-3);
    previous = checkpoint->trackPosition;
  }
  EXPECT_LT(list.GetTrackPosition(0), 0.02);
  // After the last checkpoint comes number 0 again, which closes the lap.
  EXPECT_EQ(list.GetNextCheckpoint(last), list.checkpoints.at(0));
  EXPECT_EQ(list.GetNextCheckpoint(2), list.checkpoints.at(3));
  EXPECT_DOUBLE_EQ(list.GetNextCheckpointTrackPosition(1), list.GetTrackPosition(2));
}

TEST_F(TrackObjectsTest, AnUnknownCheckpointReadsAsNoneWithAnError) {
  const CheckpointList& list = *FindObject("Checkpoints")->GetComponent<CheckpointList>();
  // Drops the errors gathered so far, which would otherwise be counted below.
  TakeEngineErrors();
  EXPECT_EQ(list.GetNextCheckpoint(7 + static_cast<int>(list.checkpoints.size())), nullptr);
  EXPECT_EQ(TakeEngineErrors().size(), 1u);
  // Unknown numbers give 0 instead of failing, so only the logged error tells them from a real
  // position at 0.
  EXPECT_EQ(list.GetNextCheckpointTrackPosition(-2), 0);
  EXPECT_EQ(list.GetTrackPosition(99), 0);
  const std::vector<std::string> errors = TakeEngineErrors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_THAT(errors.back(), testing::HasSubstr("Invalid checkpoint: 99"));
}

TEST_F(TrackObjectsTest, TheGridIsSortedFromThePoleToTheBack) {
  const StartingGrid& grid = *FindObject("StartingGrid")->GetComponent<StartingGrid>();
  ASSERT_EQ(grid.sortedGrid.size(), 8u);
  for (size_t place = 0; place < grid.gridSpawns.size(); ++place) {
    const GridSpawn& slot = *grid.gridSpawns[place];
    EXPECT_EQ(slot.placeNumber, static_cast<int>(place));
    EXPECT_EQ(grid.GetGridNumber(*grid.sortedGrid[place]), static_cast<int>(place));
    // With 8 slots, the pole at index 0 is index 7 of the reversed list.
    EXPECT_EQ(grid.reversedGrid[grid.gridSpawns.size() - 1 - place], grid.sortedGrid[place]);
    // The pole is furthest along the spline and every later place lies behind it. The grid
    // therefore ends at the front slot's position and starts at the back slot's.
    if (place > 0) EXPECT_LT(slot.splinePosition, grid.gridSpawns[place - 1]->splinePosition);
  }
  EXPECT_DOUBLE_EQ(grid.endSplinePosition, grid.gridSpawns.front()->splinePosition);
  EXPECT_DOUBLE_EQ(grid.startSplinePosition, grid.gridSpawns.back()->splinePosition);
  EXPECT_GT(grid.startSplinePosition, 0.95);
  // The grid's own object is not a slot, and -1 says so.
  EXPECT_EQ(grid.GetGridNumber(grid.Object()), -1);
}

TEST_F(TrackObjectsTest, TheTrackSaysItsLapsAndProjectsOntoItsRoad) {
  EXPECT_EQ(FindObject("TrackSettings")->GetComponent<TrackSettings>()->lapCount, 3);
  ASSERT_TRUE(Road::Instance);
  EXPECT_NEAR(Road::Instance->ProjectToRoad({0, 0, 0}), 0, 1e-3);
  EXPECT_GT(Road::Instance->ProjectToRoad({0, 0, 30}), 0);
}

TEST_F(TrackObjectsTest, PickupsLeftAreThoseOfferedLessThoseCollected) {
  // The key is the prefix followed by the race's id, so only cash of "hills" is marked as
  // collected and its league points stay untouched.
  SaveStore().SetDataInt(std::string(race_keys::kCollectedCash) + "hills", 2,
                         GameState::GlobalData);
  EXPECT_EQ(TrackConfig::PickupsLeft(3, race_keys::kCollectedCash, "hills"), 1);
  EXPECT_EQ(TrackConfig::PickupsLeft(3, race_keys::kCollectedLeaguePoints, "hills"), 3);
  // One offered less two collected gives -1: the result is not held at zero, so callers must cope
  // with a negative number.
  EXPECT_EQ(TrackConfig::PickupsLeft(1, race_keys::kCollectedCash, "hills"), -1);
}

TEST_F(TrackObjectsTest, TheTrackLaysOutWhatItsRaceOffersLessWhatWasCollected) {
  TrackConfig& track = *TrackConfig::instance;
  ASSERT_EQ(track.GetRaceData()->id, "sunny_hills");
  // Counts the pickups that exist in the scene now, by the currency of their reward.
  const auto pickups = [](CurrencyType type) {
    return std::ranges::count_if(FindComponents<RacingRewardUI>(), [type](const auto& pickup) {
      return pickup->reward.currency == type;
    });
  };
  EXPECT_EQ(pickups(CurrencyType::Cash), track.GetRaceData()->rewardCashAmount);
  EXPECT_EQ(pickups(CurrencyType::PrestigePoints), track.GetRaceData()->rewardLeagueAmount);

  SaveStore().SetDataInt(race_keys::ForRace(race_keys::kCollectedCash, "sunny_hills"), 2,
                         race_keys::kScope);
  SaveStore().SetDataInt(race_keys::ForRace(race_keys::kCollectedLeaguePoints, "sunny_hills"), 9,
                         race_keys::kScope);
  // The saved counts changed after the first layout, so the track is started again to read them.
  // The figures below hold only if the pickups of the first layout no longer exist by then.
  track.OnStart();
  RunFrames();
  EXPECT_EQ(track.GetAvailableCashAmount(), track.GetRaceData()->rewardCashAmount - 2);
  EXPECT_EQ(pickups(CurrencyType::Cash), track.GetRaceData()->rewardCashAmount - 2);
  EXPECT_EQ(pickups(CurrencyType::PrestigePoints), 0);
}

TEST_F(TrackObjectsTest, ASecondTrackConfigGivesWay) {
  const Ref<TrackConfig> first = TrackConfig::instance;
  ASSERT_TRUE(first);
  // The copy brings its own TrackConfig along. That component must go while the first stays the
  // instance, and the copied object itself lives on.
  const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(first->Object()));
  RunFrames();
  EXPECT_EQ(TrackConfig::instance, first);
  EXPECT_FALSE(copy->GetComponent<TrackConfig>());
}

}  // namespace
}  // namespace game
