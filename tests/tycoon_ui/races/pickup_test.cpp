/*
 * Places prizes on the cars of a test race and checks that the human's car collects them once
 * while the bot's car leaves its own lying.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "racing/entry/race_controller.h"
#include "support/race_track_test.h"
#include "tycoon_ui/races/racing_reward_ui.h"

namespace game {
namespace {

using PickupTest = test::RaceTrackTest;

TEST_F(PickupTest, OnlyThePlayersCarPicksAPrizeUpAndOnlyOnce) {
  const auto& human = race->AddHuman(0);
  const auto& bot = race->AddBot(1);
  RunFor(0.5);
  const auto place = [this](const char* prize, const test::TestRace::Car& car) {
    const Ref<SceneObject> pickup =
        Spawn(fmt::format(R"({{"template": "racing/track/pickup_{}"}})", prize));
    // One unit below the body's position, so the prize touches the car without any driving.
    pickup->SetPosition(car.vehicle->body->Position() - engine::Vec3(0, 1, 0));
    return pickup;
  };
  const auto counter =
      Spawn(R"({"canvas": 0, "children": [{"template": "racing/pickups/counter"}]})")
          ->GetComponentInChildren<RacingRewardsCounterUI>();
  const Ref<SceneObject> cash = place("cash", human);
  const Ref<SceneObject> points = place("league", human);
  const Ref<SceneObject> ignored = place("cash", bot);
  RunFor(0.3);

  // A reference to the controller's own list, so the last size check would notice a prize counted
  // twice during the extra second.
  const std::vector<RacingReward>& taken = RaceController::instance->racingRewards;
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].currency, CurrencyType::Cash);
  EXPECT_EQ(taken[1].currency, CurrencyType::PrestigePoints);
  EXPECT_EQ(counter->rewardIcons[0]->color, engine::kWhite);
  EXPECT_NE(counter->rewardIcons[1]->color, engine::kWhite);
  RunFor(1);
  // A collected prize is destroyed, which turns its reference false; the one under the bot is
  // still there.
  EXPECT_FALSE(cash);
  EXPECT_FALSE(points);
  EXPECT_TRUE(ignored);
  EXPECT_EQ(taken.size(), 2u);
}

}  // namespace
}  // namespace game
