/*
 * Performs one player action for each parameter and reads back the analytics events that it
 * caused. The engine's sink must get the event exactly once with the expected "param1", and the
 * attribution sink only if the row says so. The rows carry their actions as functions on the
 * fixture, which therefore offers its helpers publicly.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/city_test.h"
#include "tycoon/departments/department_upgrade.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/unit.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// The row type names the fixture in its functions and the fixture takes the row type as its
// parameter, so one of the two has to be declared ahead.
class CityAnalyticsTest;

/// What the player does in the city, the event that it reports once, and where that goes.
struct ReportedEvent {
  std::string name;
  std::string event;
  std::function<void(CityAnalyticsTest&)> act;
  /// Also to the attribution service.
  bool attributed = false;
  /// What the engine's sink is to get as "param1", read before the action; by default the oil
  /// shop's unit id.
  std::function<std::string(CityAnalyticsTest&)> param1;
};

class CityAnalyticsTest : public test::CityTest, public testing::WithParamInterface<ReportedEvent> {
 public:
  static Ref<Department> Oil() { return Shop(DepartmentType::Refueling); }
  static PlayerController& Player() { return ThePlayer(); }
  using CityTest::Manager;

 protected:
  /// The sinks that got `event`, each with the parameters that it got.
  std::vector<Json> Reports(std::string_view event) const {
    std::vector<Json> reports;
    for (const Json& line : AnalyticsEvents()) {
      if (line["event"] == event) reports.push_back(line);
    }
    return reports;
  }
};

TEST_P(CityAnalyticsTest, EachActionReportsItsEventOnceToTheSinksItIsMarkedFor) {
  const ReportedEvent& report = GetParam();
  StopArrivals();
  SetCash(1e9);
  Ui().DismissAll();
  const size_t before = Reports(report.event).size();
  // Must stay before the action, which may change the value. A manager who goes from level 4 to 5
  // is expected to report "4".
  const std::string param1 = report.param1 ? report.param1(*this) : Oil()->unit->GetId();
  report.act(*this);

  std::vector<Json> reports = Reports(report.event);
  // The events are read in the order of the log, so the old ones come first. With 2 before the
  // action and 4 after it, the last two remain.
  reports.erase(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(before));
  int engine = 0;
  int attribution = 0;
  for (const Json& line : reports) {
    if (line["sink"] == "Engine") {
      ++engine;
      EXPECT_EQ(line["parameters"]["param1"], param1);
    }
    // Lines from a sink with another name are neither counted nor checked.
    if (line["sink"] == "Attribution") ++attribution;
  }
  // Exactly one, so an action that reports twice fails just like one that stays silent.
  EXPECT_EQ(engine, 1);
  EXPECT_EQ(attribution, report.attributed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, CityAnalyticsTest,
    testing::Values(
        ReportedEvent{"Touch", "TouchedDepartment", [](auto& city) { city.Oil()->Touched(); }},
        ReportedEvent{"ProductUpgrade", "UpgradedProductValue",
                      [](auto& city) { city.Oil()->UpgradeProductValue(); }},
        ReportedEvent{"Training", "UpgradedEmployeeLevel",
                      [](auto& city) { city.Oil()->UpgradeEmployeeLevel(); }},
        ReportedEvent{"ManagerUpgrade", "UpgradedManager",
                      [](auto&) { GarageController::UpgradeManager(); }, false,
                      [](auto& city) { return std::to_string(city.Manager().level); }},
        ReportedEvent{
            "TrackUpgrade", "TrackUpgraded",
            [](auto&) { GarageController::UpgradeTrack(DepartmentUpgradeType::ProductValue); },
            false, [](auto&) { return std::string("ProductValue"); }},
        ReportedEvent{"Popup", "PopupOpen",
                      [](auto&) { UIController::instance->Popup(PopupType::Settings); }, false,
                      [](auto&) { return std::string("Settings"); }},
        ReportedEvent{"GemsSpent", "CurrencyUsed",
                      [](auto& city) {
                        // Credits the same five gems that are spent next, so the row does not
                        // depend on the balance that the player starts with.
                        city.Player().AddCurrency(CurrencyType::Gems, 5);
                        city.Player().UseCurrency(CurrencyType::Gems, 5, {}, "Paint");
                      },
                      true, [](auto&) { return std::string("Gems"); }}),
    [](const testing::TestParamInfo<ReportedEvent>& info) { return info.param.name; });

}  // namespace
}  // namespace game
