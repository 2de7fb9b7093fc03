/*
 * Sends stat updates to a StatsManager in a test world and checks the keys its listener hears, the
 * amounts it holds and the compressed text it saves. A test picks the keys to hear through
 * ListenTo. Updates made before that call go unheard, so a test can prepare its totals first.
 */
#include "framework/statistics/stats_manager.h"

#include "framework/statistics/stat_update_event_listener.h"
#include "framework/util/compress_data.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using Level = LevelStatSubStatId;

class StatsManagerTest : public test::WorldTest {
 protected:
  StatsManagerTest() {
    stats->Initialize("");
    listener->responseAction = [this](auto&, auto&, const std::string& key) {
      heard.push_back(key);
    };
  }

  void ListenTo(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) listener->stats.push_back(stats->playerStats.Find(key));
    listener->RegisterListeners();
  }
  float Amount(std::string_view key) { return stats->playerStats.Find(key)->amount; }

  Ref<StatsManager> stats = Spawn<StatsManager>();
  Ref<StatUpdateEventListener> listener = Spawn<StatUpdateEventListener>();
  std::vector<std::string> heard;
};

// Together the two updates bring each total to 1 and not 2, and each key is heard once, so no
// total counts the sale twice.
TEST_F(StatsManagerTest, ASaleRollsUpThroughItsFourTotalsInOrder) {
  const auto keys = {std::string_view("Level1Stats-OilDepartmentStats-ItemsSold"),
                     {"Level1Stats-OverallDepartmentStats-ItemsSold"},
                     {"OverallLevelStats-OilDepartmentStats-ItemsSold"},
                     {"OverallLevelStats-OverallDepartmentStats-ItemsSold"}};
  ListenTo(keys);
  const Stat sale = CumulativeStat(DepartmentStatSubStatId::ItemsSold, 1);
  stats->UpdateStat(StatId::Level1Stats, Level::OilDepartmentStats, sale);
  stats->UpdateStat(StatId::Level1Stats, Level::None, sale);
  EXPECT_THAT(heard, testing::ElementsAreArray(keys));
  for (const std::string_view key : keys) EXPECT_EQ(Amount(key), 1);
  EXPECT_EQ(stats->playerStats.Count(), 656u);
}

TEST_F(StatsManagerTest, ALowerMaximumGoesNowhere) {
  stats->UpdateStat(StatId::Level2Stats, Level::Income, MaxStat(Level::Income, 100));
  ListenTo({"Level2Stats-Income", "OverallLevelStats-Income"});
  stats->UpdateStat(StatId::Level2Stats, Level::Income, MaxStat(Level::Income, 50));
  // This 100 only equals the overall maximum that level 2 has already set, yet the overall key is
  // heard: a tie is announced, a lower value is not.
  stats->UpdateStat(StatId::Level3Stats, Level::Income, MaxStat(Level::Income, 100));
  EXPECT_THAT(heard, ElementsAre("OverallLevelStats-Income"));
  EXPECT_EQ(Amount("Level2Stats-Income"), 100);
}

TEST_F(StatsManagerTest, TheSavedTextKeepsItsNamesAndHoldsAnyAmountOfCash) {
  stats->UpdateStat(StatId::Level4Stats, Level::CarsRefueled,
                    CumulativeStat(Level::CarsRefueled, 3));
  // 1e90 is far above the largest float, about 3.4e38, so the total has to stop at that limit
  // instead of becoming infinite.
  for (int i = 0; i < 2; ++i) {
    stats->UpdateStat(StatId::Level4Stats, Level::CashEarned,
                      CumulativeStat(Level::CashEarned, 1e90));
  }
  const std::string saved = stats->CompressStatisticsJson();
  const Json level = Json::Parse(*CompressData::DecompressString(saved))["Level4Stats"];
  EXPECT_EQ(level["GasTanksFilled"].Dump(), R"({"a":3.0})");
  EXPECT_EQ(level["BusStopUnlocked"].Dump(), R"({"c":true,"a":0.0})");

  stats->Initialize(saved);
  EXPECT_EQ(Amount("OverallLevelStats-CashEarned"), std::numeric_limits<float>::max());
  // Loading replaces the totals. If it added to them, the 3 cars refueled would now be saved as 6.
  EXPECT_EQ(stats->CompressStatisticsJson(), saved);
}

TEST_F(StatsManagerTest, ADamagedTextGivesTheStatisticsOfANewGame) {
  const std::string fresh = stats->CompressStatisticsJson();
  // One manager takes all the texts in turn, so anything left over from one would show. In the
  // last, the income of 5 is well formed and must still be dropped, because another entry is not:
  // a text loads whole or not at all.
  for (const std::string& text :
       {std::string("junk"), CompressData::CompressString("{"), CompressData::CompressString(""),
        CompressData::CompressString(
            R"({"Level1Stats":{"Income":{"a":5}},"CitiesCompleted":{"a":[]}})")}) {
    stats->Initialize(text);
    EXPECT_EQ(stats->CompressStatisticsJson(), fresh);
  }
}

}  // namespace
}  // namespace game
