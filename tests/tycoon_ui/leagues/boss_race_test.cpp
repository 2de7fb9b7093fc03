/*
 * Follows a league's boss races from the city's screens to the track and back, without driving
 * them. A test makes the race due, starts it, writes the finishing place and points itself, and
 * returns to the city, where the results open and are collected. The checks then read the league's
 * milestone and racing points, the prestige points, the statistics and the missions. A boss win
 * moves the milestone on and pays a prize, while a loss or an ordinary race only adds racing
 * points.
 */
#include <gmock/gmock.h>

#include "engine/core/enum_names.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "support/city_test.h"
#include "support/snapshot.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_item.h"
#include "tycoon_ui/races/race_results_ui.h"
#include "tycoon_ui/races/race_select_ui.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

constexpr std::string_view kFirstCity = "QTV_Tycoon1v2";

/// The league's boss races, from the city's screens to the track and back.
class BossRaceTest : public test::CityTest {
 protected:
  // The base fixture has to load the city before arrivals can be stopped and the department opened
  // in it.
  void SetUp() override {
    CityTest::SetUp();
    StopArrivals();
    OpenDepartment(DepartmentType::Refueling);
  }

  static LeagueController& Leagues() { return *LeagueController::Instance; }
  static RaceController& Races() { return *RaceController::instance; }
  // Looked up anew on each call, so after the move to the second city it gives that city's league.
  static const LeagueData& League() { return *Leagues().GetCurrentLeague().data; }
  static double PrestigePoints() { return ThePlayer().GetCurrency(CurrencyType::PrestigePoints); }
  // The share itself isn't enough, so one point is added: the race list keeps its button disabled
  // at exactly the share.
  static void MakeTheBossRaceDue() {
    Leagues().SetTotalRP(League().RacingPointsPerMilestone() + 1);
  }

  Ref<UIPopup> Open(PopupType type) {
    const Ref<UIPopup> popup = Ui().Popup(type);
    LetPopupsSettle();
    return popup;
  }

  /// On the track that was started, "finishes" in `position`, and is shown the results in the
  /// city.
  Ref<UIPopup> FinishAndShowResults(int position, int trophies) {
    FinishLoading();
    // An EXPECT and not an ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(Flow().IsRacing());
    // The place and the points stand in for a driven race. They're set before the city loads,
    // because the results shown there are made from them.
    Races().lastRacePosition = position;
    Flow().acquiredRacingPoints = trophies;
    Flow().LoadLastCity();
    FinishLoading();
    LetPopupsSettle();
    return Ui().FindPopup(PopupType::RacingEnd);
  }

  /// The same, and collects.
  void FinishAndCollect(int position, int trophies) {
    // The assertion below leaves only this helper when it fails; the calling test carries on with
    // its own checks.
    const Ref<UIPopup> results = FinishAndShowResults(position, trophies);
    ASSERT_TRUE(results);
    // Under the race's city banner, with the way to the league's next boss race.
    const RaceResultsUI& view = *FindComponent<RaceResultsUI>();
    EXPECT_EQ(view.trackImage->sprite, Races().currentRace->city->banner);
    EXPECT_EQ(view.bossText->PlainText(), League().leagueBoss->title);
    results->button2->Click();
    LetPopupsSettle();
  }

  static bool BossBeaten() {
    // The key joins the level's enum name to the suffix. A stat that was never recorded counts as
    // not beaten.
    const std::string key =
        fmt::format("{}-BossBeaten", engine::EnumName(LevelSettings::instance->levelStatId));
    const Stat* stat = StatsManager::instance->playerStats.Find(key);
    return stat && stat->completed;
  }
};

TEST_F(BossRaceTest, TheLeaguePanelRacesTheBossOnItsTrackAndAWinMovesTheLeagueOn) {
  MakeTheBossRaceDue();
  const double prestige = PrestigePoints();
  Open(PopupType::LeaguePrestige);
  // The label counts the league's boss races, so this is the first of two.
  Tap(test::Label("Race 1/2"));
  EXPECT_EQ(Races().currentRace, League().city->bossTrack);
  ASSERT_TRUE(Races().currentBoss);
  EXPECT_EQ(Races().currentBoss->data, League().leagueBoss);

  FinishAndCollect(1, 10);
  // The boss is forgotten after collecting, so that the next race doesn't count as a boss race.
  EXPECT_FALSE(Races().currentBoss);
  EXPECT_EQ(Leagues().currentMilestone, 1);
  EXPECT_DOUBLE_EQ(PrestigePoints(), prestige + 500);
  // The win starts the count again, and this race's points are the first of it.
  EXPECT_DOUBLE_EQ(Leagues().totalRPCollected, 10);
  // One win of two moves the milestone to 1 but doesn't yet beat the boss.
  EXPECT_FALSE(BossBeaten());

  // The milestone and the count must survive a restart, so they're read again from a freshly
  // loaded city.
  RestartIntoCity();
  EXPECT_EQ(Leagues().currentMilestone, 1);
  EXPECT_DOUBLE_EQ(Leagues().totalRPCollected, 10);
}

TEST_F(BossRaceTest, ALostBossRaceLeavesTheLeagueWhereItWas) {
  MakeTheBossRaceDue();
  const double before = Leagues().totalRPCollected;
  const double prestige = PrestigePoints();
  Races().StartRace(League().city->bossTrack, Leagues().GetCurrentBoss());
  // Third place loses the race, but its 10 points are still added to the total. Only a win starts
  // the count again.
  FinishAndCollect(3, 10);
  EXPECT_EQ(Leagues().currentMilestone, 0);
  EXPECT_DOUBLE_EQ(Leagues().totalRPCollected, before + 10);
  EXPECT_DOUBLE_EQ(PrestigePoints(), prestige);
  EXPECT_FALSE(Races().currentBoss);

  // An ordinary race after it is not a boss race.
  Races().StartRace(League().city->bossTrack);
  // First place on the same boss track, but started without a boss, so the milestone must stay at
  // 0.
  FinishAndCollect(1, 0);
  EXPECT_EQ(Leagues().currentMilestone, 0);
}

TEST_F(BossRaceTest, TheLastBossRaceBeatsTheBossAndKeepsThePoints) {
  // Skips the first boss race, which leaves the league at its last one.
  Leagues().LevelUpMilestone();
  MakeTheBossRaceDue();
  const double before = Leagues().totalRPCollected;
  Races().StartRace(League().city->bossTrack, Leagues().GetCurrentBoss());
  const Ref<UIPopup> results = FinishAndShowResults(1, 0);
  ASSERT_TRUE(results);
  // The results ask for no more points: the bar is full and says so.
  const RaceResultsUI& view = *FindComponent<RaceResultsUI>();
  // Gives the bar time to fill before its text and progress are read.
  RunFor(2);
  EXPECT_EQ(view.bossRaceProgressText->PlainText(), "BOSS DONE");
  EXPECT_FLOAT_EQ(view.bossRaceProgress->currentProgress, 1);
  results->button2->Click();
  LetPopupsSettle();
  EXPECT_TRUE(Leagues().IsFinalMilestone());
  // Unlike the first win, the last one doesn't start the count again. The race brought 0 points,
  // so the total is exactly what it was.
  EXPECT_DOUBLE_EQ(Leagues().totalRPCollected, before);
  EXPECT_TRUE(BossBeaten());

  // Nothing is left to race.
  Open(PopupType::RaceSelect);
  const RaceSelectUI& list = *FindComponent<RaceSelectUI>();
  EXPECT_FALSE(list.bossRaceButton->IsInteractable());
  EXPECT_EQ(list.bossRaceButtonLabel->PlainText(), "DONE");
}

TEST_F(BossRaceTest, TheResultsBossBarFillsWithTheRacesPointsToTheFigureItsTextGives) {
  Leagues().SetTotalRP(0);
  const double share = League().RacingPointsPerMilestone();
  // The cast drops a fraction, so a share of 25 would give 12. The bar is therefore compared with
  // half / share, here 0.48, and not with 0.5.
  const int half = static_cast<int>(share / 2);
  Races().StartRace(League().city->bossTrack);
  ASSERT_TRUE(FinishAndShowResults(2, half));
  const RaceResultsUI& view = *FindComponent<RaceResultsUI>();
  // It starts where the league stood before the race, and ends on the text's figure.
  EXPECT_FLOAT_EQ(view.bossRaceProgress->currentProgress, 0);
  RunFor(2);
  EXPECT_NEAR(view.bossRaceProgress->currentProgress, half / share, 1e-4);
  EXPECT_THAT(view.bossRaceProgressText->PlainText(),
              testing::EndsWith(fmt::format("{}/{}", UIController::GetNumberAsString(half, 1),
                                            UIController::GetNumberAsString(share, 1))));
}

TEST_F(BossRaceTest, AWonBossRacesResultsCountItsPrizeInTheLeaguePoints) {
  const auto shownLeaguePoints = [] {
    return FindComponent<RaceResultsUI>()->leagueRewardsText->PlainText();
  };
  // The loss comes first, because it leaves the league at its first boss race for the win that
  // follows.
  for (const auto& [position, shown] : {std::pair{3, "0"}, std::pair{1, "500"}}) {
    MakeTheBossRaceDue();
    const double prestige = PrestigePoints();
    Races().StartRace(League().city->bossTrack, Leagues().GetCurrentBoss());
    const Ref<UIPopup> results = FinishAndShowResults(position, 10);
    ASSERT_TRUE(results);
    // The space before the figure makes it match whole: without it "1500" would pass for "500",
    // and "10" for "0".
    EXPECT_THAT(shownLeaguePoints(), testing::EndsWith(fmt::format(" {}", shown))) << position;
    // No crown was picked up on the road: only a prize lights them.
    for (const Ref<RacingRewardItemUI>& crown : FindComponents<RacingRewardItemUI>()) {
      EXPECT_EQ(crown->active, position == 1) << position;
    }
    // Shown, and paid once: by the win itself, not again on collecting.
    results->button2->Click();
    LetPopupsSettle();
    // The same string serves as the expected text and, read as a number, as the points paid:
    // nothing for third place, 500 for first.
    EXPECT_DOUBLE_EQ(PrestigePoints(), prestige + std::stod(shown)) << position;
    // Clears whatever collecting has opened, so that the next round finds only its own results.
    Ui().DismissAll();
  }
  // The next race's results count no prize.
  Races().StartRace(League().city->bossTrack);
  ASSERT_TRUE(FinishAndShowResults(2, 10));
  EXPECT_THAT(shownLeaguePoints(), testing::EndsWith(" 0"));
}

TEST_F(BossRaceTest, TheRaceListOffersTheBossRaceOnlyPastItsShare) {
  // Exactly the share is the edge case: the bar is full, yet the race can't be started until one
  // more point is earned.
  Leagues().SetTotalRP(League().RacingPointsPerMilestone());
  Open(PopupType::RaceSelect);
  const RaceSelectUI& list = *FindComponent<RaceSelectUI>();
  EXPECT_FALSE(list.bossRaceButton->IsInteractable());
  EXPECT_EQ(list.bossRaceButtonLabel->PlainText(), "RACE 1/2");
  EXPECT_EQ(list.bossIcon->sprite, League().leagueBoss->icon);
  EXPECT_FLOAT_EQ(list.progressBar->currentProgress, 1);
  Ui().DismissAll();

  MakeTheBossRaceDue();
  Open(PopupType::RaceSelect);
  test::Snapshot("race_select_boss_due");
  Tap(test::Label("Race 1/2"));
  // The button has to start the boss track and also name the boss, since the track alone would
  // make an ordinary race.
  EXPECT_EQ(Races().currentRace, League().city->bossTrack);
  EXPECT_TRUE(Races().currentBoss);
}

TEST_F(BossRaceTest, TheListShowsTheLeaguesOwnRacesWithTheirCities) {
  Open(PopupType::RaceSelect);
  const auto titles = [] {
    std::vector<std::string> shown;
    for (const Ref<RaceItem>& row : FindComponents<RaceItem>()) {
      shown.push_back(row->title->PlainText());
    }
    return shown;
  };
  std::vector<std::string> expected;
  for (const Ref<RaceData>& race : League().tracks->tracks) expected.push_back(race->title);
  // Without this, an empty list of tracks would match an empty screen and the test would pass on
  // nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(titles(), expected);
  for (const Ref<RaceItem>& row : FindComponents<RaceItem>()) {
    // A race may have no city, and its banner is then left unchecked.
    if (row->raceData->city) EXPECT_EQ(row->banner->sprite, row->raceData->city->banner);
  }
}

TEST_F(BossRaceTest, TheSecondCityRacesItsOwnTracksForMoreRacingPoints) {
  // Clearing a league takes its boss races and its cash requirement. The first are completed
  // directly and the second is lowered to 2, so that the progress update finds the league cleared
  // and the reward can be claimed, which loads the next city.
  Leagues().DebugCompleteBossRaces();
  Leagues().GetCurrentLeague().data->leagueCashRequirements = 2;
  Leagues().UpdateProgress();
  Leagues().ClaimLeagueClearReward();
  FinishLoading();
  Ui().DismissAll();
  ASSERT_EQ(Leagues().GetCurrentLeagueLevel(), 1);
  // The department opened in the set-up belonged to the first city, so it's opened again here.
  OpenDepartment(DepartmentType::Refueling);

  Open(PopupType::RaceSelect);
  EXPECT_EQ(FindComponent<RaceItem>()->raceData, League().tracks->tracks.front());
  const float multiplier = League().city->racingPointsMultiplier;
  // With a multiplier of 1 the checks below couldn't tell whether it was applied.
  ASSERT_NE(multiplier, 1);
  Races().StartRace(League().tracks->tracks.front());
  FinishAndCollect(2, 10);
  EXPECT_DOUBLE_EQ(Races().racingPointsReward, multiplier * 10);
  // The new league's count starts from 0, so the total equals this one race's reward: a multiplier
  // of 2 would turn 10 points into 20.
  EXPECT_DOUBLE_EQ(Leagues().totalRPCollected, multiplier * 10);
}

TEST_F(BossRaceTest, RacesAnswerTheStorysRaceAndBossMissions) {
  // Both missions are marked as not completed before the controller is initialized again, so that
  // the story stands at the first race whatever was saved before.
  for (const std::string_view id : {"firstrace", "winbossrace"}) {
    SaveStore().SetDataBool(Mission::GetDataId(Mission::CompletedDataKey, id), false, kFirstCity);
  }
  MissionController& missions = *MissionController::instance;
  missions.Initialize();
  missions.InitializeMissions();
  ASSERT_EQ(missions.ActiveMissionId(), "firstrace");

  Races().StartRace(League().tracks->tracks.front());
  // Fourth place with no points is enough: the first mission asks for a race to be finished, not
  // won.
  FinishAndCollect(4, 0);
  RunUntil([] { return MissionController::IsComplete("firstrace", kFirstCity); }, 30);
  RunUntil([&] { return missions.ActiveMissionId() == "winbossrace"; }, 30);

  // The story asks for every boss race of the city.
  for (int race = 0; race < League().milestones; ++race) {
    // Checked before each win, so the mission can't complete until the last boss race has been
    // won.
    EXPECT_FALSE(MissionController::IsComplete("winbossrace", kFirstCity));
    // A win that isn't the last starts the count again, and these races bring 0 points, so the
    // next one must be made due each time.
    MakeTheBossRaceDue();
    Races().StartRace(League().city->bossTrack, Leagues().GetCurrentBoss());
    FinishAndCollect(1, 0);
  }
  RunUntil([] { return MissionController::IsComplete("winbossrace", kFirstCity); }, 30);
}

}  // namespace
}  // namespace game
