/*
 * Makes a probe the active mission, performs a player action and checks how far the probe has
 * moved. The parameterized test takes one action per row and expects a progress of exactly one.
 * Two further tests use the same probe to show that a mission bound to one shop ignores another
 * shop's upgrades, and that buying a shop counts for the mission that asks for it. The probe has
 * to be in place before the action, because it is what the action is measured by.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/load.h"
#include "framework/flow/game_controller.h"
#include "services/ads/ad_button.h"
#include "services/shop/iap_controller.h"
#include "services/shop/iap_ui.h"
#include "support/city_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// Needed ahead of its definition, since the rows hold functions that take the fixture, and the
// fixture is parameterized with the rows.
class CityMissionReportsTest;

/// What the player does in the city, and the kind of story mission that it advances by one.
struct ReportedAction {
  std::string name;
  MissionType type;
  std::function<void(CityMissionReportsTest&)> act;
};

class CityMissionReportsTest : public test::CityTest,
                               public testing::WithParamInterface<ReportedAction> {
 public:
  static Ref<Department> Oil() { return Shop(DepartmentType::Refueling); }
  static PlayerController& Player() { return ThePlayer(); }
  static const std::vector<Ref<GasPump>>& Pumps() { return City().gasStation->gasPumps; }
  using CityTest::Manager;
  using CityTest::OpenDepartment;
  using CityTest::UpgradeFirstCarAcceleration;
  using CityTest::UpgradeProduct;

  /// Through the store's sheet, as a player buys.
  void Buy(IAPProduct product) {
    IAPController::instance->BuyProductID(IAPController::ProductId(product));
    // The sheet need not exist as soon as the purchase is requested, and the next line
    // dereferences it, so wait until it can be found.
    RunUntil([] { return bool(FindComponent<TestPurchaseSheet>()); });
    FindComponent<TestPurchaseSheet>()->Answer(true);
    // Lets the confirmed purchase take effect before the caller reads the mission's progress.
    RunFor(0.2);
  }

  /// A closed shop that a story mission may ask for; the paint shop has none.
  static Ref<Department> ClosedShop() {
    for (const Ref<Department>& shop : City().GetDepartments()) {
      // Both conditions matter to the caller: it opens the shop itself, and it dereferences the
      // mission type without another check, which is valid only because shops without one are
      // passed over here.
      if (!shop->IsOpen() && UnlockMissionType(shop->type)) return shop;
    }
    // An empty reference means that no shop qualifies, so callers must test it before use.
    return {};
  }

 protected:
  /// A mission of that kind in this city, active, whose target is far off.
  static Ref<MissionData> Probe(MissionType type) {
    const Ref<MissionData> probe = engine::CreateAsset<MissionData>();
    probe->id = "probe";
    probe->sceneId = GameController::instance->currentLevel;
    probe->type = type;
    // The few steps taken in these tests stay far below 1000, so the probe cannot be completed
    // halfway through a check.
    probe->targetAmount = 1000;
    // Takes the place of whatever mission was active. The mission is built on the same data that
    // is returned, so the caller can read the progress from there.
    MissionController::instance->activeMission = std::make_shared<Mission>(probe);
    return probe;
  }
};

TEST_P(CityMissionReportsTest, EachActionAdvancesItsKindOfMissionOnce) {
  const ReportedAction& action = GetParam();
  StopArrivals();
  SetCash(1e9);
  const Ref<MissionData> probe = Probe(action.type);
  action.act(*this);
  // Comparing with exactly one catches an action that is not reported as well as one that is
  // reported twice.
  EXPECT_EQ(probe->progress, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, CityMissionReportsTest,
    testing::Values(ReportedAction{"Sale", MissionType::SellProducts,
                                   [](auto& city) { city.Oil()->Sell(CustomerType::Normal); }},
                    ReportedAction{"ProductUpgrade", MissionType::UpgradeDepartments,
                                   [](auto& city) { city.Oil()->UpgradeProductValue(); }},
                    ReportedAction{"Training", MissionType::UpgradeEmployeeSpeed,
                                   [](auto& city) { city.Oil()->UpgradeEmployeeLevel(); }},
                    ReportedAction{"Hiring", MissionType::HireEmployee,
                                   [](auto& city) { city.Oil()->UpgradeEmployeeCount(); }},
                    ReportedAction{"ManagerUpgrade", MissionType::UpgradeManager,
                                   [](auto& city) { city.Manager().Upgrade(); }},
                    ReportedAction{"GasPump", MissionType::UnlockGasPump,
                                   [](auto& city) {
                                     for (const Ref<GasPump>& pump : city.Pumps()) {
                                       // The return ends the loop after the first locked pump.
                                       // Without it the touch would go to every locked pump, and
                                       // the mission could advance by more than one.
                                       if (!pump->IsUnlocked()) return pump->Touched();
                                     }
                                     // Reached only if no pump was locked, so a city without one
                                     // fails with this reason and not just with a progress of 0.
                                     ADD_FAILURE() << "every pump is open";
                                   }},
                    ReportedAction{"CarStat", MissionType::UpgradeCar,
                                   [](auto& city) { city.UpgradeFirstCarAcceleration(); }},
                    ReportedAction{"SuperManagerBought", MissionType::ActivateSuperManager,
                                   [](auto& city) { city.Buy(IAPProduct::iapSuperGarageManager); }},
                    ReportedAction{"SuperManagerLent", MissionType::ActivateSuperManager,
                                   [](auto& city) {
                                     UIController::instance->Popup(PopupType::ManagerUpgrade);
                                     // The popup gets two frames to build itself before its ad
                                     // button is looked up.
                                     city.RunFrames(2);
                                     engine::FindComponent<AdButton>()->WatchAd();
                                   }}),
    [](const testing::TestParamInfo<ReportedAction>& info) { return info.param.name; });

// A mission that follows the Oil Shop's level is not moved by the Tire Shop's upgrades, and
// still by its own.
TEST_F(CityMissionReportsTest, AShopsUpgradesAdvanceOnlyTheMissionThatNamesThatShop) {
  StopArrivals();
  SetCash(1e9);
  OpenDepartment(DepartmentType::Tires);
  const Ref<Department> tires = Shop(DepartmentType::Tires);
  // Pairs each kind of mission with the upgrade that advances it, as a pointer to a member
  // function, so that the same call can be made on either shop.
  const std::vector<std::pair<MissionType, void (Department::*)()>> kinds = {
      {MissionType::UpgradeDepartments, &Department::UpgradeProductValue},
      {MissionType::UpgradeEmployeeSpeed, &Department::UpgradeEmployeeLevel},
      {MissionType::HireEmployee, &Department::UpgradeEmployeeCount}};
  for (const auto& [type, upgrade] : kinds) {
    const Ref<MissionData> probe = Probe(type);
    // Gives the mission of each round an id of its own, so that the three rounds are told apart.
    probe->id = fmt::format("probe{}", static_cast<int>(type));
    probe->departmentType = DepartmentType::Refueling;
    // If the Tire Shop's upgrades counted, the progress would be 3 here and not 0.
    for (int times = 0; times < 3; ++times) ((*tires).*upgrade)();
    EXPECT_EQ(probe->progress, 0) << static_cast<int>(type);
    ((*Oil()).*upgrade)();
    // Still the same probe, so this 1 is the sum of three foreign upgrades and one of the shop's
    // own.
    EXPECT_EQ(probe->progress, 1) << static_cast<int>(type);
  }
}

TEST_F(CityMissionReportsTest, BuyingAShopAdvancesTheMissionThatAsksForIt) {
  StopArrivals();
  const Ref<Department> shop = ClosedShop();
  // Stops the test if every shop is open or has no such mission, since the lines below use the
  // reference.
  ASSERT_TRUE(shop) << "the first city keeps a shop to buy after its story";
  // The mission's kind follows from the shop that was found, and the probe must be active before
  // that shop is opened, or the purchase would go uncounted.
  const Ref<MissionData> probe = Probe(*UnlockMissionType(shop->type));
  OpenDepartment(shop->type);
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_EQ(probe->progress, 1);
}

}  // namespace
}  // namespace game
