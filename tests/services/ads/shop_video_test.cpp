#include "support/game_test.h"

namespace game {
namespace {

using engine::Json;
using ShopVideoTest = test::GameTest;

// The online shop's coins for a video are reported under their own purpose, not under another's.
TEST_F(ShopVideoTest, AVideoOfTheOnlineShopIsReportedAsTheShopsOwn) {
  Play(R"(include parts/into_city.play
wait 1
tap "Online"
until "RACE!" 20
wait 2
tap Tabs/Shop
wait 1.5
tap VideoCoins/Line/Texts/Action/Watch
until "Collect" 10
wait 0.5
tap "Collect"
wait 2)");
  std::vector<std::string> purposes;
  for (const Json& line : AnalyticsEvents()) {
    const bool isAboutAVideo = line["event"] == "AdRequested" || line["event"] == "AdWatched";
    if (isAboutAVideo && line["sink"] == "Social") {
      purposes.push_back(line["parameters"]["type"].AsString());
    }
  }
  // Asked for and watched once.
  EXPECT_THAT(purposes, testing::ElementsAre("ShopReward", "ShopReward"));
}

}  // namespace
}  // namespace game
