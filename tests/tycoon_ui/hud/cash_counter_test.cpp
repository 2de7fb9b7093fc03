/*
 * Buys doubled cash through the booster store with a played script of taps and checks that the
 * cash counter's icon changes.
 */
#include "support/game_test.h"

namespace game {
namespace {

using CashCounterTest = test::GameTest;

TEST_F(CashCounterTest, DoubleCashBoughtByTapsMarksTheCashCounter) {
  Play("include parts/into_city.play\ninclude parts/over_the_bridge.play\nwait 1");
  // Reading the icon before the purchase proves that the later name is a change and not the
  // starting state.
  EXPECT_EQ(Play("get UI/Counters/Cash/Icon:Image.sprite"), "\"cash\"\n");
  Play(R"(repeat 2 include parts/buy_gems.play
tap BoosterStore
until "Instant boosts" 2
wait 0.5
drag 360 900 360 500
wait 1.5
tap CashMultiplier/Line/Buy
until "DOUBLE CASH" 2
wait 0.5
tap YesNo/Content/Frame/Answers/Yes
until "All the cash we earn is doubled now*" 2
wait 0.5
tap "GO"
wait 0.5
tap BoosterStore/Content/Close
wait 2)");
  EXPECT_EQ(Play("get UI/Counters/Cash/Icon:Image.sprite"), "\"cash_doubled\"\n");
}

}  // namespace
}  // namespace game
