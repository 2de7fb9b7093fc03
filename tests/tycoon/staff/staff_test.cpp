/*
 * Checks how supervisors, their boosters and the minions affect shops, and that their levels are
 * saved. Boosters are looked up by type and shared by the city, while a minion's level belongs to
 * one shop.
 */
#include "support/city_test.h"
#include "tycoon/garage/garage_controller.h"

namespace game {
namespace {

class StaffTest : public test::CityTest {
 protected:
  // Returns a booster by value, so it is fetched anew after each change.
  static PermaBooster Saved(PermaBoosterType type) {
    return GarageController::GetPermaBooster(type);
  }
};

TEST_F(StaffTest, ASupervisorRaisesTheirBoostersAndNeverLowersOne) {
  Supervisor& olive = OpenDepartment(DepartmentType::Refueling)->supervisor;
  Saved(PermaBoosterType::ManagerSpeed).SetLevel(7);
  olive.LevelUp();
  // The supervisor's level 1 lifts ProductQuality from 0, but leaves ManagerSpeed at its higher 7.
  EXPECT_EQ(Saved(PermaBoosterType::ProductQuality).currentLevel, 1);
  EXPECT_EQ(Saved(PermaBoosterType::ManagerSpeed).currentLevel, 7);

  // Thirteen level-ups in all stop at 10, which is now above 7 and so raises ManagerSpeed too.
  for (int i = 0; i < 12; ++i) olive.LevelUp();
  EXPECT_EQ(SaveStore().GetData("Supervisor-level-Super1", kGlobal), "10");
  EXPECT_EQ(Saved(PermaBoosterType::ManagerSpeed).currentLevel, 10);
}

TEST_F(StaffTest, AShopGainsOnlyFromTheBoostersOfItsOwnSupervisor) {
  const DepartmentRef engines = OpenDepartment(DepartmentType::Engines);
  const DepartmentRef tires = OpenDepartment(DepartmentType::Tires);
  const double enginePrice = engines->productValue;
  const double tirePrice = tires->productValue;
  const float serviceTime = tires->serviceTime;
  const float engineServiceTime = engines->serviceTime;

  Saved(PermaBoosterType::ProductQuality).SetLevel(5);
  Saved(PermaBoosterType::EmployeeSpeed).SetLevel(10);
  // Both shops are recalculated with both boosters set, so a value that stays the same shows that
  // the booster does not apply there.
  engines->SetEconomyValues();
  tires->SetEconomyValues();
  EXPECT_EQ(engines->productValue, std::trunc(enginePrice * 1.5));
  EXPECT_EQ(engines->serviceTime, engineServiceTime);
  EXPECT_EQ(tires->productValue, tirePrice);
  EXPECT_EQ(tires->serviceTime, std::trunc(serviceTime / 2));
}

TEST_F(StaffTest, AMinionsLevelBelongsToItsShopAndOutlastsARestart) {
  OpenDepartment(DepartmentType::Tires)->miniMechanics.at(4).Upgrade();
  RestartIntoCity();
  EXPECT_EQ(Shop(DepartmentType::Tires)->miniMechanics.at(4).level, 1);
  // The same shop's other minion and the other shop's minion at the same index must both stay at
  // 0.
  EXPECT_EQ(Shop(DepartmentType::Tires)->miniMechanics.at(3).level, 0);
  EXPECT_EQ(Shop(DepartmentType::Engines)->miniMechanics.at(4).level, 0);
}

}  // namespace
}  // namespace game
