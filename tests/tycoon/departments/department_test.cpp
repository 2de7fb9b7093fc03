/*
 * Checks buying, upgrading, selling and serving in single shops, as well as what a restart brings
 * back. Tests act on a shop's own methods or on touches, then read its fields, the player's cash
 * or the parts of the shop that the player sees. The helpers find those parts by name below the
 * shop's object.
 */
#include "engine/ui/world/sprite_renderer.h"
#include "engine/ui/world/world_text.h"
#include "support/city_test.h"
#include "tycoon/departments/desk.h"
#include "tycoon/garage/garage_controller.h"

namespace game {
namespace {

using enum DepartmentType;

class DepartmentTest : public test::CityTest {
 protected:
  // Inactive objects are included because some tests ask about parts that are meant to be hidden,
  // and these must still be found.
  static Ref<SceneObject> PartOf(DepartmentType type, std::string_view name) {
    return Shop(type)->Object().FindDescendant(name, Inactive::Include);
  }

  static std::string PriceTag(DepartmentType type) {
    return PartOf(type, "Price")->GetComponent<WorldText>()->GetText();
  }

  // Counts enabled renderers, as an unlit arrow may still be present as a component.
  static int LitArrows(DepartmentType type) {
    const auto arrows = PartOf(type, "Arrows")->GetComponentsInChildren<SpriteRenderer>();
    return static_cast<int>(std::ranges::count_if(arrows, &SpriteRenderer::IsEnabled));
  }
};

TEST_F(DepartmentTest, TheFirstShopIsFreeAndEachFurtherOneCostsMore) {
  EXPECT_EQ(PriceTag(Refueling), "FREE");
  EXPECT_EQ(PriceTag(Engines), "<sprite=2>8k");
  // Stops here on a wrong count, before the loop asks for shops by index.
  ASSERT_EQ(City().GetDepartments().size(), 6u);
  for (int i = 1; i < 6; ++i) {
    EXPECT_GT(City().GetDepartment(i)->purchaseable->price,
              City().GetDepartment(i - 1)->purchaseable->price);
  }
}

TEST_F(DepartmentTest, AShopOpensOnlyForItsFullPrice) {
  const double price = Shop(Tires)->purchaseable->price;
  SetCash(price - 1);
  Shop(Tires)->Touched();
  EXPECT_FALSE(Shop(Tires)->IsOpen());
  EXPECT_EQ(Cash(), price - 1);

  // An open popup blocks a purchase, so the screen is cleared first. That leaves the YesNo popup
  // as the one obstacle, since the cash now suffices.
  ClearTheScreen();
  SetCash(price);
  Ui().Popup(PopupType::YesNo);
  Shop(Tires)->Touched();
  EXPECT_FALSE(Shop(Tires)->IsOpen()) << "bought through a popup";

  ClearTheScreen();
  Shop(Tires)->Touched();
  EXPECT_TRUE(Shop(Tires)->IsOpen());
  EXPECT_EQ(Cash(), 0);
}

TEST_F(DepartmentTest, AShopComesBackAsItWasLeft) {
  const auto shop = OpenDepartment(Tires);
  UpgradeProduct(shop, 25);
  shop->UpgradeEmployeeLevel();
  shop->UpgradeEmployeeCount();
  // A normal sale returns the product value and puts the same sum into the cashier, so one number
  // checks both after the restart.
  const double sale = shop->Sell(CustomerType::Normal);
  const float serviceTime = shop->serviceTime;

  RestartIntoCity();
  EXPECT_EQ(City().builtShops, 1);
  // Tires was opened without Refueling before it, so a restart that opened the first shops up to
  // the count of one would fail here.
  EXPECT_FALSE(Shop(Refueling)->IsOpen());
  ASSERT_TRUE(Shop(Tires)->IsOpen());
  EXPECT_EQ(Shop(Tires)->productValue, sale);
  EXPECT_EQ(Shop(Tires)->cashier, sale);
  EXPECT_EQ(Shop(Tires)->serviceTime, serviceTime);
  for (const char* shown : {"Desk2", "3", "Pile1"}) {
    EXPECT_TRUE(PartOf(Tires, shown)->IsActiveInHierarchy()) << shown;
  }
  for (const char* hidden : {"Desk3", "4", "Pile2", "Price"}) {
    EXPECT_FALSE(PartOf(Tires, hidden)->IsActiveInHierarchy()) << hidden;
  }
}

TEST_F(DepartmentTest, ASaleIsWorthAtLeastOneAndNineTimesThatFromAVip) {
  const auto shop = OpenDepartment(Refueling);
  // The minimum applies before the VIP factor: 0.4 becomes 1, then 9. Multiplying first would give
  // 3.6.
  shop->productValue = 0.4;
  EXPECT_EQ(shop->Sell(CustomerType::Normal), 1);
  EXPECT_EQ(shop->Sell(CustomerType::VIP), 9);
  EXPECT_EQ(shop->cashier, 10);
}

TEST_F(DepartmentTest, ABoostedProductValueMayExceedEveryInt) {
  const auto shop = OpenDepartment(Refueling);
  UpgradeProduct(shop, 400);
  const double plainValue = shop->productValue;
  // Makes sure that the value is beyond the range of a 32-bit int, about 2.1e9, so a detour
  // through int could not pass the exact comparison below.
  ASSERT_GT(plainValue, 1e10);

  GarageController::GetPermaBooster(PermaBoosterType::ProductQuality).SetLevel(5);
  // The booster enters the product value when the economy values are set again.
  shop->SetEconomyValues();
  EXPECT_EQ(shop->productValue, std::trunc(plainValue * 1.5));
}

TEST_F(DepartmentTest, FastServiceFinishesACustomerAtOnce) {
  const auto shop = OpenDepartment(Refueling);
  // At 1000 seconds the service cannot end within the 21.5 seconds that the test runs, so any cash
  // must come from the booster.
  shop->serviceTime = 1000;
  StopArrivals();
  const Ref<Customer> customer = SendCustomer(shop->storeEntranceWaypoint->Position());
  RunFor(20);
  ASSERT_EQ(customer->state, Customer::State::Shopping);

  GarageController::instance->AddBooster({BoosterType::FastService, 30});
  RunFor(1.5);
  EXPECT_GT(CashEverywhere(), 0);
}

TEST_F(DepartmentTest, TheArrowsShowHowManyLevelsCanBeAfforded) {
  const auto shop = OpenDepartment(Refueling);
  EXPECT_EQ(LitArrows(Refueling), 0);
  // No frame runs between the change of cash and the count, so the arrows have to follow at once.
  SetCash(shop->upgradeProductValueCost25);
  EXPECT_EQ(LitArrows(Refueling), 3);
  SetCash(shop->upgradeProductValueCost10);
  EXPECT_EQ(LitArrows(Refueling), 2);
  shop->UpgradeProductValue();
  EXPECT_EQ(LitArrows(Refueling), 1) << "the next ten levels now cost more";
}

TEST_F(DepartmentTest, OnlyStaffedDesksServeAndATapOnTheQueueHurriesTheLatest) {
  const auto shop = OpenDepartment(Refueling);
  StopArrivals();
  // Takes the next free desk and keeps it busy for 30 seconds, of which one passes. It needs a
  // free desk, so the second call has to wait for the second employee.
  const auto serve = [&] {
    const Ref<Desk> desk = shop->GetAvailableDesk();
    desk->ReserveDesk();
    desk->StartServing(30);
    RunFor(1);
    return desk;
  };
  const Ref<Desk> first = serve();
  EXPECT_FALSE(shop->GetAvailableDesk());
  shop->UpgradeEmployeeCount();
  const Ref<Desk> second = serve();

  Tap("Refueling/Shop/Queue");
  RunFrames(2);
  // The first desk began a second earlier. The tap shortens its service time and leaves that of
  // the second alone.
  EXPECT_LT(first->serviceTime, 30);
  EXPECT_GE(second->serviceTime, 30);
}

}  // namespace
}  // namespace game
