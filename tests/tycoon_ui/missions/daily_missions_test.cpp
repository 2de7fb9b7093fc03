/*
 * Feeds sales into the statistics and follows them through the daily missions: the manager's
 * entries in memory, the compressed record in the save, and the list and badge on screen. A test
 * sets its own tasks with UseTasks, sells, and then compares Entry with SavedRecord, so that a
 * step which reaches only one of them is noticed. Other cases damage the record, switch the
 * missions off remotely or move the clock past the end of the day.
 */
#include "framework/save/game_state.h"
#include "framework/statistics/stats_manager.h"
#include "support/in_city_test.h"
#include "tycoon_ui/daily_missions/daily_mission_manager.h"

namespace game {
namespace {

constexpr auto kSold = DepartmentStatSubStatId::ItemsSold;

class DailyMissionsTest : public test::InCityTest {
 protected:
  static DailyMissionManager& Daily() { return *DailyMissionManager::Instance; }
  static double Gems() { return ThePlayer().GetCurrency(CurrencyType::Gems); }

  static MilestoneTask SaleTask(std::string id, float target) {
    return {.taskId = std::move(id),
            .statId = StatId::OverallLevelStats,
            .levelStatId = LevelStatSubStatId::OverallDepartmentStats,
            .departmentStatId = kSold,
            .targetAmount = target,
            .localizedTitle = Term{"DailyMissions/Sell"},
            .rewardCurrencyAmount = 5};
  }

  /// Starts the manager afresh on these tasks, with no record.
  static void UseTasks(std::vector<MilestoneTask> tasks) {
    // The record is emptied and the tasks are set before Initialize, which builds the entries from
    // both; otherwise progress from an earlier record could carry over.
    SaveStore().SetData(DataType::ActiveDailyMissionData, "", kGlobal);
    Daily().activeTasks = std::move(tasks);
    Daily().Initialize();
  }

  /// Sales in the first city's oil shop, which reach the overall total.
  static void Sell(float amount) {
    StatsManager::instance->UpdateStat(StatId::Level1Stats, LevelStatSubStatId::OilDepartmentStats,
                                       CumulativeStat(kSold, amount));
  }

  static const DailyMissionData& Entry(int index) {
    // An index without an entry makes at() throw, so a missing entry fails the test instead of
    // reading past the end.
    return Daily().progressInfo.dailyMissions.at(index);
  }

  static DailyMissionTrackProgressInfo SavedRecord() {
    // Decodes the text in the save, so the checks see what was written and not what the manager
    // remembers.
    return DailyMissionManager::DecompressProgressInfoJson(
        SaveStore().GetData(DataType::ActiveDailyMissionData, kGlobal));
  }
};

TEST_F(DailyMissionsTest, ACumulativeTaskStopsAtItsTargetAndIsSavedAtEachStep) {
  UseTasks({SaleTask("sell", 10)});
  // Sales of 4 against a target of 10 give 4, 8, then 10 instead of 12, and the fourth sale
  // changes nothing.
  for (const float expected : {4.0f, 8.0f, 10.0f, 10.0f}) {
    Sell(4);
    EXPECT_EQ(Entry(0).amount, expected);
    EXPECT_EQ(SavedRecord().dailyMissions.at(0).amount, expected);
  }
  EXPECT_TRUE(Entry(0).completed);
  EXPECT_EQ(Daily().claimableMissionAmount, 1);
}

TEST_F(DailyMissionsTest, TwoTasksOnOneStatisticBothAdvanceOnce) {
  UseTasks({SaleTask("few", 3), SaleTask("many", 100)});
  Sell(2);
  // One sale of 2 counts once for each task; 4 would mean that the shared statistic had been
  // applied twice.
  EXPECT_EQ(Entry(0).amount, 2);
  EXPECT_EQ(Entry(1).amount, 2);
}

TEST_F(DailyMissionsTest, ARecordThatCannotBeReadOrNoLongerFitsTheTasksIsMended) {
  UseTasks({SaleTask("sell", 10)});
  SaveStore().SetData(DataType::ActiveDailyMissionData, "not a record", kGlobal);
  Daily().Initialize();
  ASSERT_EQ(Daily().progressInfo.dailyMissions.size(), 1u);
  EXPECT_GT(Daily().progressInfo.refreshTime, 0);
  EXPECT_THAT(TakeEngineErrors(),
              testing::ElementsAre(testing::HasSubstr("The daily missions' record is damaged")));

  DailyMissionTrackProgressInfo old = Daily().progressInfo;
  // One entry belongs to no present task, and the other's task has moved to index 1. Entries are
  // matched by id, not by place: "gone" is dropped, "new" is added, and "sell" keeps its 7.
  old.dailyMissions = {{.id = "gone", .statId = "x", .amount = 3},
                       {.id = "sell", .statId = "stale", .amount = 7}};
  SaveStore().SetData(DataType::ActiveDailyMissionData,
                      DailyMissionManager::CompressProgressInfoJson(old), kGlobal);
  Daily().activeTasks = {SaleTask("new", 5), SaleTask("sell", 10)};
  Daily().Initialize();
  ASSERT_EQ(Daily().progressInfo.dailyMissions.size(), 2u);
  EXPECT_EQ(Entry(0).id, "new");
  EXPECT_EQ(Entry(1).id, "sell");
  EXPECT_EQ(Entry(1).amount, 7);
  // The mended entry still advances, from 7 to 8, although its record named a stale statistic.
  Sell(1);
  EXPECT_EQ(Entry(1).amount, 8);
}

TEST_F(DailyMissionsTest, AClaimPaysOnceHoweverOftenItIsTapped) {
  UseTasks({SaleTask("sell", 2)});
  Sell(2);
  Ui().OpenDailyMissionsView();
  LetPopupsSettle();
  Play("expect \"Claim\"\ntap \"Claim\"\nwait 0.05\nabsent \"Claim\"\nexpect \"Claimed\"");
  // One reward is 5 gems, so 10 would mean a second payment.
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Daily().claimableMissionAmount, 0);
  EXPECT_TRUE(SavedRecord().dailyMissions.at(0).claimed);
}

TEST_F(DailyMissionsTest, ARowShowsAFractionOfItsTargetToAFloatsPrecision) {
  UseTasks({SaleTask("sell", 5000)});
  // A float holds about seven significant digits, so 3009.6958 is shown as 3009.696.
  Sell(3009.6958f);
  Ui().OpenDailyMissionsView();
  LetPopupsSettle();
  Play("expect \"3009.696/5000\"");
}

TEST_F(DailyMissionsTest, SwitchedOffRemotelyTheyAreNeitherShownNorCountedNorSaved) {
  // Emptied beforehand, so that an empty record at the end shows that nothing was written while
  // the missions were off.
  SaveStore().SetData(DataType::ActiveDailyMissionData, "", kGlobal);
  WriteFile("settings.json", R"({"remote": {"DisableDailyMissions": true}})");
  RestartGame();
  EnterCity();
  ClearTheScreen();
  Play("absent DailyMissions");
  Sell(5);
  EXPECT_EQ(SaveStore().GetData(DataType::ActiveDailyMissionData, kGlobal, ""), "");
  EXPECT_EQ(Daily().claimableMissionAmount, 0);
}

TEST_F(DailyMissionsTest, TheBadgeCountsWhatWaitsToBeClaimed) {
  UseTasks({SaleTask("a", 1), SaleTask("b", 1), SaleTask("c", 50)});
  Play("absent DailyMissions/Badge");
  // One sale completes the two tasks with a target of 1 and leaves the third at 1 of 50, hence a
  // badge of 2.
  Sell(1);
  Play("expect DailyMissions/Badge\nexpect \"2\"");
}

TEST_F(DailyMissionsTest, AtTheEndOfTheDayTheOpenListClosesAndANewDayBegins) {
  UseTasks({SaleTask("sell", 1)});
  Sell(1);
  Ui().OpenDailyMissionsView();
  LetPopupsSettle();
  // A second more than a full day takes the clock past the end of the day on which the task was
  // done.
  clock.Advance(TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1));
  RunFor(0.6);
  EXPECT_FALSE(Ui().IsPopupOpen(PopupType::DailyMissions));
  // The same task starts over in memory and in the save, and the reward left unclaimed no longer
  // counts.
  EXPECT_FALSE(Entry(0).completed);
  EXPECT_EQ(Daily().claimableMissionAmount, 0);
  EXPECT_FALSE(SavedRecord().dailyMissions.at(0).completed);
}

}  // namespace
}  // namespace game
