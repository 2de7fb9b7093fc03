/*
 * Sends customers with a chosen shopping list through the city and checks where they go, what they
 * pay and which emoji they show. The fixture stops ordinary arrivals, so the customers a test
 * sends are the ones it sees. Most tests then run frames until a state is reached and read the
 * cashiers, the queue or the customer's children.
 */
#include "engine/ui/world/sprite_renderer.h"
#include "support/city_test.h"
#include "tycoon/customers/checklist.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/customers/emoji_fx.h"
#include "tycoon/customers/queue.h"
#include "tycoon/customers/queue_spot.h"

namespace game {
namespace {

using enum DepartmentType;
using State = Customer::State;

class CustomerTest : public test::CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    StopArrivals();
  }

  // The list is replaced before another frame runs, so the customer sets out with the given shops.
  static Ref<Customer> SendShopper(std::vector<DepartmentType> list) {
    const Ref<Customer> customer = SendCustomer(City().RandomCustomerSpawnPoint());
    customer->GetComponent<Checklist>()->items = std::move(list);
    return customer;
  }

  /// `line` has an R for each spot that is held, from the front.
  static void Occupy(const Queue& queue, std::string_view line) {
    const Ref<Customer> standIn = SendShopper({});
    standIn->SetEnabled(false);
    for (size_t i = 0; i < line.size(); ++i) {
      queue.spots.at(i)->Reserve(line[i] == 'R' ? standIn : nullptr);
    }
  }

  /// Fails unless exactly one emoji shows.
  static void ExpectMood(const Ref<Customer>& customer, std::string_view emoji) {
    const auto shown = customer->Object().GetComponentsInChildren<EmojiFX>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->spriteRenderer->GetSprite() == engine::Sprite::Named(emoji)) << emoji;
  }
};

TEST_F(CustomerTest, ACustomerPaysAtEachOpenShopOnTheListAndGoesHome) {
  Manager().SetEnabled(false);
  const auto tires = OpenDepartment(Tires);
  const auto oil = OpenDepartment(Refueling);
  const Ref<Customer> customer = SendShopper({Tires, Engines, Refueling});
  RunFrames(2);
  // A VIP would pay nine times the product value, and the sums below expect one plain sale per
  // shop.
  customer->type = CustomerType::Normal;

  RunUntil([&] { return tires->cashier > 0; });
  RunFrames(3);
  EXPECT_EQ(oil->cashier, 0);
  ExpectMood(customer, "emoji:😄");

  RunUntil([&] { return customer->state == State::Queuing; });
  EXPECT_FALSE(customer->Object().GetComponentInChildren<EmojiFX>());

  // The reference turns false once the customer is destroyed. Engines was never opened, so it is
  // passed over without ending the trip.
  RunUntil([&] { return !customer; });
  EXPECT_EQ(tires->cashier, tires->productValue);
  EXPECT_EQ(oil->cashier, oil->productValue);
  EXPECT_TRUE(oil->IsQueueEmpty());
  EXPECT_TRUE(oil->GetAvailableDesk());
}

TEST_F(CustomerTest, AKindOfShopThatTheCityLacksEndsTheTrip) {
  OpenDepartment(Refueling);
  const Ref<Customer> customer = SendShopper({Paintjob, Refueling});
  // Refueling is open and next on the list, yet is not visited.
  RunUntil([&] { return !customer; });
  EXPECT_EQ(CashEverywhere(), 0);
}

TEST_F(CustomerTest, AFullQueueSendsAnAngryCustomerOnToTheNextShop) {
  Occupy(*OpenDepartment(Refueling)->queue, "RRRRR");
  const auto tires = OpenDepartment(Tires);
  const Ref<Customer> customer = SendShopper({Refueling, Tires});
  RunUntil([&] { return customer->targetDepartment == tires; });
  RunFrames(3);
  ExpectMood(customer, "emoji:😡");
  EXPECT_EQ(CashEverywhere(), 0);
}

TEST_F(CustomerTest, ANewcomerTakesTheFrontOfTheRearmostGap) {
  const Queue& queue = *Shop(Refueling)->queue;
  // From the rear, held spots are skipped, then the free ones are followed forward to the first of
  // their run. In "R..R." spot 4 is free and 3 is held, so 4 is taken although 1 and 2 are free.
  const std::vector<std::pair<std::string_view, int>> cases{
      {".....", 0}, {"RR...", 2}, {"R..R.", 4}, {"R.RRR", 1}, {"R...R", 1}, {"RRRRR", -1}};
  for (const auto& [line, expected] : cases) {
    Occupy(queue, line);
    const Ref<QueueSpot> spot = queue.GetFirstOpenSpot();
    EXPECT_EQ(spot ? spot->index : -1, expected) << line;
  }
  // Spot 2 is held, so the search from spot 3 has to look past it to reach 1. Spot 4 is free but
  // lies behind.
  Occupy(queue, "R.RR.");
  EXPECT_EQ(queue.GetOpenSpotAhead(*queue.spots[3]), queue.spots[1]);
}

TEST_F(CustomerTest, OfTwoMoodsInOneFrameOnlyTheLaterShows) {
  const Ref<Customer> customer = SendShopper({});
  customer->GetComponent<EmojiController>()->ShowEmoji(EmojiType::Happy);
  customer->GetComponent<EmojiController>()->ShowEmoji(EmojiType::Sad);
  RunFrames(3);
  ExpectMood(customer, "emoji:😢");
}

}  // namespace
}  // namespace game
