#include "tycoon/market/market_failure_manager.h"

#include "support/city_test.h"

namespace game {
namespace {

class MarketFailureTest : public test::CityTest {
 protected:
  /// Whether that many full queues bring up the tip, which has left again on return.
  bool TipShowsAfter(int reports) {
    for (int i = 0; i < reports; ++i) {
      MarketFailureManager::instance->ReportMarketFailure(MarketFailureType::SlowService);
    }
    RunFor(1);
    const bool shows = test::Label("Queues are full!*").IsPresent();
    RunFor(15);
    return shows;
  }
};

TEST_F(MarketFailureTest, ATipNeedsEnoughReportsOfItsKindAndThenRestsForAWhile) {
  MarketFailureManager::instance->ReportMarketFailure(MarketFailureType::NotEnoughGasPumps);
  EXPECT_FALSE(TipShowsAfter(9));
  EXPECT_TRUE(TipShowsAfter(1));
  EXPECT_FALSE(TipShowsAfter(20));
  clock.Advance(TimeSpan::FromSeconds(240));
  EXPECT_TRUE(TipShowsAfter(1));
}

}  // namespace
}  // namespace game
