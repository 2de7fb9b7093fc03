#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "support/in_city_test.h"
#include "tycoon/customers/customer.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/purchaseable.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit_controller.h"
#include "tycoon/manager/department_manager.h"

namespace test {

/// The first city of a player who has finished its story, and shortcuts for setting its business
/// up.
class CityTest : public InCityTest {
 protected:
  void SetUp() override {
    InCityTest::SetUp();
    FinishFirstCityStory();
  }

  using DepartmentRef = engine::Ref<game::Department>;

  static game::LevelSettings& City() { return *game::LevelSettings::instance; }
  static game::DepartmentManager& Manager() { return *City().manager; }
  static DepartmentRef Shop(game::DepartmentType type) {
    return City().GetDepartmentWithType(type);
  }

  static double Cash() { return ThePlayer().GetCurrency(game::CurrencyType::Cash); }
  static void SetCash(double amount) { ThePlayer().SetCurrency(game::CurrencyType::Cash, amount); }

  /// All that has been earned: in the cashiers, on the manager's arm and in the wallet.
  static double CashEverywhere() {
    double total = Cash() + Manager().cargo;
    for (const DepartmentRef& shop : City().GetDepartments()) total += shop->cashier;
    return total;
  }

  /// Buys it with cash that is given for the purpose.
  DepartmentRef OpenDepartment(game::DepartmentType type) {
    const DepartmentRef shop = Shop(type);
    const double balance = Cash();
    SetCash(shop->purchaseable->price);
    Ui().DismissAll();
    shop->Touched();
    SetCash(balance);
    return shop;
  }

  void OpenAllDepartments() {
    for (const DepartmentRef& shop : City().GetDepartments()) OpenDepartment(shop->type);
  }

  static void UpgradeProduct(const DepartmentRef& shop, int level) {
    while (shop->productQualityLevel < level) shop->UpgradeProductValue();
  }

  /// Buys the first car one step of acceleration with racing points given for the purpose, at an
  /// Oil Shop raised far enough to allow it.
  static void UpgradeFirstCarAcceleration() {
    const DepartmentRef oil = Shop(game::DepartmentType::Refueling);
    UpgradeProduct(oil, 10);
    game::GarageController& garage = *game::GarageController::instance;
    garage.currentDepartment = oil;
    garage.SetCarUpgradeLevels();
    ThePlayer().AddCurrency(game::CurrencyType::RacingPoints, 1000);
    garage.UpgradeCarStat(garage.playerCarsData[0], game::CarStatType::Acceleration, oil->data);
  }

  static void UpgradeManager(int level) {
    while (Manager().level < level) Manager().Upgrade();
  }

  /// Until the city is next loaded, only the customers and cars that the test sends will come.
  static void StopArrivals() { City().SetEnabled(false); }

  static engine::Ref<game::Customer> SendCustomer(engine::Vec3 from) {
    return game::UnitController::instance->SpawnUnit(from)->GetComponent<game::Customer>();
  }

  /// Loads that city, unless it is the first.
  void GoToCity(const std::string& scene) {
    if (scene != Flow().currentLevel) {
      Flow().LoadLevel(scene, false);
      ClearTheScreen();
    }
    ASSERT_EQ(Flow().currentLevel, scene);
  }

  /// Whether a walker at `from` finds a way to `to`, which is so when the two are on one island of
  /// the navigation mesh.
  bool CanReach(engine::Vec3 from, engine::Vec3 to) {
    const auto agent = Spawn<engine::NavMeshAgent>(R"({"components": [{"type": "NavMeshAgent"}]})");
    agent->Object().SetPosition(from);
    const bool reached =
        agent->SetDestination(to) && engine::Distance(agent->Destination(), to) < 0.5f;
    agent->Object().DestroyNow();
    return reached;
  }

  void RestartIntoCity() {
    RestartGame();
    EnterCity();
  }
};

}  // namespace test
