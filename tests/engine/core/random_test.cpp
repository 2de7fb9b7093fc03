/*
 * Checks that a seed fixes the sequence and that ranges, directions and shuffles are spread
 * evenly. The seeds are constant, so the statistical limits give the same verdict on each run.
 */
#include "engine/core/random.h"

#include <climits>
#include <map>
#include <set>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(RandomTest, ASeedGivesTheSameDrawsInEveryBuild) {
  Random random(1234567);
  // Exact values: another generator, or another way from bits to a range, fails here. The range
  // uses the draw after this one.
  EXPECT_EQ(random.NextBits(), 6457827717110365317u);
  EXPECT_EQ(random.Range(0, 1000), 973);
}

TEST(RandomTest, IntegerRangesAreEvenAndLeaveOutTheirEnd) {
  Random random(1);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
  const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
  // About 1000 of each are expected. The list is complete, so a 2, the excluded end, would fail as
  // well.
  EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird),
                                           testing::Pair(1, aThird)));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  // The width, 2^32 - 1, does not fit an int.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, DirectionsCoverTheSphere) {
  Random random(2);
  Vec3 sum;
  for (int i = 0; i < 2000; ++i) {
    const Vec3 direction = random.OnUnitSphere();
    ASSERT_NEAR(Length(direction), 1, 1e-5);
    ASSERT_LE(Length(random.InsideUnitSphere()), 1);
    sum += direction + random.Rotation() * kForward;
  }
  // Two unit vectors a round give 4000; evenly spread, they nearly cancel out.
  EXPECT_LT(Length(sum) / 4000, 0.05);
}

TEST(RandomTest, ShuffleReachesEveryOrder) {
  Random random(3);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    // Starts sorted each time, so every order found comes from a single shuffle.
    std::vector items{1, 2, 3};
    random.Shuffle(items);
    orders.insert(items);
  }
  EXPECT_EQ(orders.size(), 6);
}

}  // namespace
}  // namespace engine
