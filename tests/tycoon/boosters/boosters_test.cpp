/*
 * Checks boosters by what they change in a running city: the manager's cargo limit, the price of a
 * sale, the saved record and the widgets on screen. Timed boosters are followed through game time,
 * permanent ones are bought with prestige points.
 */
#include "engine/content/load.h"
#include "support/city_test.h"
#include "tycoon/garage/garage_controller.h"

namespace game {
namespace {

using BoostersTest = test::CityTest;

TEST_F(BoostersTest, ATimedOneRunsFromItsLastActivationAndThenLetsGo) {
  int starts = 0;
  const Subscription counter = Booster::OnBoosterEnabledEvent.Subscribe([&] { ++starts; });
  const double capacity = Manager().cargoMax;

  GarageController::instance->AddBooster({BoosterType::FastManager, 2});
  // The second activation comes at 1 s and lasts 3, so the end is due at 4 s. The check at 3.5 s
  // is past the first one's end at 2, and the one at 4.5 s comes before 5, where added durations
  // would end.
  RunFor(1);
  GarageController::instance->AddBooster({BoosterType::FastManager, 3});
  RunFor(2.5);
  EXPECT_EQ(starts, 1);
  EXPECT_GT(Manager().cargoMax, capacity);

  RunFor(1);
  EXPECT_EQ(GarageController::instance->GetBooster(BoosterType::FastManager).duration, 0);
  EXPECT_EQ(Manager().cargoMax, capacity);
}

TEST_F(BoostersTest, APermanentOneIsSavedWithItsPriceAndRaisesEverySale) {
  const DepartmentRef shop = OpenDepartment(DepartmentType::Tires);
  const double plainSale = shop->Sell(CustomerType::Normal);
  // Enough for two levels at 150 and 300, with 449 left over that does not pay for a third. Of the
  // three tries below, two succeed, which makes the sale 10% larger.
  ThePlayer().SetCurrency(CurrencyType::PrestigePoints, 150 + 300 + 449);

  PermaBooster booster = GarageController::GetPermaBooster(PermaBoosterType::CashIncome);
  for (int i = 0; i < 3; ++i) booster.LevelUp();
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  EXPECT_EQ(ThePlayer().GetCurrency(CurrencyType::PrestigePoints), 449);
  EXPECT_EQ(SavedRecord().data["global"]["PermaBooster-level-CashIncome"], "2");
  EXPECT_DOUBLE_EQ(shop->Sell(CustomerType::Normal), plainSale * 1.1);

  // At a price of 1 the points cannot run out: eight tries lead from level 2 to 10, and the other
  // twelve change nothing.
  for (int i = 0; i < 20; ++i) booster.LevelUp(/*overrideCost=*/1);
  EXPECT_EQ(booster.currentLevel, 10);
  EXPECT_EQ(GarageController::GetPermaBooster(PermaBoosterType::TiresEmployeeSpeed).GetEffect(3),
            0);
}

TEST_F(BoostersTest, ABadgeCountsDownAndAStoreRowSellsALevel) {
  GarageController::instance->AddBooster({BoosterType::RocketFuel, 120});
  ThePlayer().SetCurrency(CurrencyType::PrestigePoints, 150);
  Instantiate(engine::LoadTemplate("widgets/perma_booster_row"), Ui().baseUI);
  RunFor(1.5);
  // After 1.5 s, 118.5 of the 120 s remain, shown as 1m 58s.
  Play("expect \"1m 58s\"\ntap CashIncome/Line/Offer/Buy\nexpect \"+5%\"\nexpect \"*300\"");
}

}  // namespace
}  // namespace game
