/*
 * Pins the results of the economy formulas and of the milestone lookup to fixed numbers, so that a
 * change in balance cannot slip in unnoticed. The formulas are called directly, without a city.
 */
#include "tycoon/economy/economy.h"

#include "support/platform_test.h"
#include "tycoon/economy/milestone_levels.h"

namespace game {
namespace {

using EconomyTest = test::PlatformTest;

TEST_F(EconomyTest, TheFormulasKeepTheBalance) {
  // The tolerance is a millionth of the expected value, so an expected 0 must be met exactly. The
  // range from level 11 to 11 holds no upgrade and costs nothing.
  const std::vector<std::pair<double, double>> resultsAndExpected{
      {Economy::GetProductValue(1, 1, 2, 3), 4},
      {Economy::GetProductValue(3, 20, 1.5f, 10), 192},
      {Economy::GetProductValue(0, 20, 1.5f, 10), 0},
      {Economy::GetProductValueUpgradeCost(100, 1, 50), 100},
      {Economy::GetProductValueUpgradeCost(100, 3, 50), 217.7070},
      {Economy::GetProductValueUpgradeCostForLevels(100, 50, 1, 11), 4856.042},
      {Economy::GetProductValueUpgradeCostForLevels(100, 50, 11, 11), 0},
      {Economy::GetCustomersServed(10, 3, 5), 12.76281},
      {Economy::GetEmployeeLevelUpgradeCost(20, 10), 7141.889},
      {Economy::GetEmployeeHireCost(600, 2), 360'000},
      {Economy::GetManagerCapacity(2, 10), 7.274957},
      {Economy::GetManagerUpgradeCost(10), 4.339619},
      {Economy::GetTrackUpgradeCost(2), 1e6},
      {Economy::GetCarStatUpgradeCost(150, 3), 1200},
      {Economy::GetAutomaticRacingPointsPerMinute(3), 13},
  };
  for (const auto& [result, expected] : resultsAndExpected) {
    EXPECT_NEAR(result, expected, expected * 1e-6);
  }
  // This is 1.8 in float precision, widened to double.
  EXPECT_EQ(Economy::GetManagerUpgradeCost(0), 1.7999999523162842);
  // 7200 seconds are 120 minutes, and 120 * 1000 * 0.1f gives 12'000.00018, because 0.1f is
  // slightly more than a tenth. The tolerance is tight enough to notice a 0.1 in double.
  EXPECT_NEAR(Economy::GetOfflineProfits(1000, 7200), 12'000.00018, 1e-5);
}

TEST_F(EconomyTest, RemoteSettingsRetuneThem) {
  // The settings are written before the restart, which makes them take effect.
  WriteFile("settings.json", R"({"remote": {"ProductValueMultiplier": 2, "DriverRPPerMin": 20}})");
  Restart();
  EXPECT_EQ(Economy::GetProductValue(1, 1, 2, 3), 10);
  EXPECT_FLOAT_EQ(Economy::GetAutomaticRacingPointsPerMinute(1), 22);
}

TEST(MilestoneLevelsTest, ALevelLiesBetweenTheLastReachedAndTheNext) {
  const std::vector milestones{10, 25, 50};
  // A level equal to a milestone has reached it: 25 gives last 25 and next 50. Beyond the final
  // milestone, as with 60, next stays at 50.
  const std::vector<std::array<int, 4>> cases{
      {5, 1, 0, 10}, {24, 2, 10, 25}, {25, 3, 25, 50}, {60, 4, 50, 50}};
  for (const auto& [level, milestone, last, next] : cases) {
    EXPECT_EQ(milestone_levels::MilestoneAt(milestones, level), milestone) << level;
    EXPECT_EQ(milestone_levels::LastReached(milestones, level), last) << level;
    EXPECT_EQ(milestone_levels::Next(milestones, level), next) << level;
  }
  EXPECT_EQ(milestone_levels::Next({}, 5), 0);
}

}  // namespace
}  // namespace game
