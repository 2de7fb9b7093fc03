/*
 * Plays the management screens of a running city, from shop, track and manager to minions,
 * supervisors and cars, and checks what a purchase shows, costs and leaves in the save. The
 * fixture opens one shop and stops arrivals; a test then sets cash, currency or levels directly,
 * opens a popup, lets it settle and acts by taps or by calls on the screen's components. Results
 * are read back from the shop, the player and the save store. Tests of lasting purchases restart
 * into the city, after which the shop has to be looked up again.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/content/load.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"
#include "framework/save/game_state_controller.h"
#include "services/offers/offers_controller.h"
#include "support/city_test.h"
#include "support/interface_check.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/cars/upgrade_my_car_ui.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/rewards/showcase_vehicle_instantiator.h"
#include "tycoon_ui/screens/minions_view_ui.h"
#include "tycoon_ui/screens/supervisor_card.h"
#include "tycoon_ui/screens/upgrade_department_ui.h"

namespace game {
namespace {

using test::Label;
using testing::IsEmpty;

class ManagementScreensTest : public test::CityTest {
 protected:
  // The shop is opened after the base class has built the city, and arrivals stop next, as the
  // exact cash sums in the tests allow for no income besides what they set.
  void SetUp() override {
    CityTest::SetUp();
    shop = OpenDepartment(DepartmentType::Refueling);
    StopArrivals();
    // A closed shop screen may push the run's one offer, which would cover the next screen.
    OffersController::instance->popupShownThisSession = true;
  }

  // Clears the screen first so that the touch reaches the shop, then opens its screen as a player
  // would. Tests also call it again to have the screen rebuilt after they changed the shop's
  // fields directly.
  Ref<UIPopup> OpenShop() {
    Ui().DismissAll();
    LetPopupsSettle();
    shop->Touched();
    LetPopupsSettle();
    return Ui().FindPopup(PopupType::DepartmentUpgrade);
  }

  // Track upgrades are stored under the current city's level, unlike the league point upgrades,
  // which are read with kGlobal.
  static int TrackLevel(std::string_view upgrade) {
    return SaveStore().GetDataInt(upgrade, Flow().currentLevel);
  }

  static bool Shown(const char* path) { return test::Target(path).IsPresent(); }

  // Belongs to the city that is running. After a restart a test assigns it again or asks the new
  // city for the department.
  DepartmentRef shop;
};

TEST_F(ManagementScreensTest, AHeldTrackUpgradeStopsAtItsLastLevel) {
  // Far more than ten levels cost, so the button stops at the last level and not for want of cash.
  SetCash(1e30);
  Ui().Popup(PopupType::TrackUpgrade);
  LetPopupsSettle();
  Hold("TrackSpeed/Line/Offer/Unlocked/Buy", 30);
  EXPECT_EQ(TrackLevel("TrackSpeed"), 10);
  EXPECT_EQ(SaveStore().GetDataInt(DataType::TrackLevel, Flow().currentLevel), 10);
  Expect(Label("+50 %"));
  Expect(Label("10/10"));
}

// What the track screen's upgrade brought is told at its foot, not over its level and stars, and
// for as long as the screen is open.
TEST_F(ManagementScreensTest, TheTrackScreensNewsLeavesItsHeadTitleAndCloseInSightAndGoesWithIt) {
  SetCash(1e30);
  Ui().Popup(PopupType::TrackUpgrade);
  LetPopupsSettle();
  // Five levels are enough to bring the news of the new car.
  for (int i = 0; i < 5; ++i) Tap("TrackSpeed/Line/Offer/Unlocked/Buy");
  WaitFor(Label("New car on the track!"), 2);
  RunFor(1);
  engine::Interface& interface = engine::Interface::Get();
  test::OnEveryScreen([&](const std::string& where) {
    // The layout needs frames to follow the new screen size before the rectangles are read.
    RunFrames(2);
    const engine::Rect toast = interface.ScreenRect(*FindObject("ScreenToasts/Toast(Clone)"));
    // An empty rectangle overlaps nothing, so without this check the ones below could pass with no
    // toast in sight.
    EXPECT_FALSE(toast.IsEmpty());
    for (const char* part : {"TrackUpgrade/Content/Ribbon", "TrackUpgrade/Content/Close",
                             "TrackUpgrade/Content/Frame/Header"}) {
      EXPECT_FALSE(toast.Overlaps(interface.ScreenRect(*FindObject(part))))
          << part << " at " << where;
    }
  });
  // It leaves with the screen, and the city's buttons below are in reach again.
  Tap("TrackUpgrade/Content/Close");
  RunFor(1);
  EXPECT_FALSE(FindObject("ScreenToasts/Toast(Clone)"));
  Tap("Screens/Car");
}

TEST_F(ManagementScreensTest, ALeaguePointUpgradeIsGreyUntilItCanBePaidForAndATapSaysWhy) {
  ThePlayer().SetCurrency(CurrencyType::PrestigePoints, 0);
  Ui().Popup(PopupType::TrackUpgrade);
  LetPopupsSettle();
  // Looked up afresh at each use, because the popup is closed and opened again halfway through the
  // test.
  const auto buy = [] {
    return FindObject("LeagueUpgrades/RacingPointsIncome/Line/Offer/Buy")->GetComponent<Button>();
  };
  // Grey but still interactable: the tap has to get through so that the dialogue can explain why
  // nothing is bought.
  EXPECT_TRUE(buy()->IsInteractable());
  EXPECT_EQ(buy()->Style(), engine::ButtonStyle::Grey);
  buy()->Click();
  LetPopupsSettle();
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::CharacterDialogue));
  EXPECT_EQ(SaveStore().GetDataInt("PermaBooster-level-RacingPointsIncome", kGlobal), 0);
  Ui().DismissAll();

  // Earned while the screen is open, the points turn it green at once.
  Ui().Popup(PopupType::TrackUpgrade);
  LetPopupsSettle();
  ThePlayer().AddCurrency(CurrencyType::PrestigePoints, 1000);
  // No frame runs between the gain and this check, so the button must follow the currency change
  // itself and not a later refresh.
  EXPECT_EQ(buy()->Style(), engine::ButtonStyle::Green);
  buy()->Click();
  EXPECT_EQ(SaveStore().GetDataInt("PermaBooster-level-RacingPointsIncome", kGlobal), 1);
}

TEST_F(ManagementScreensTest, TheManagerUpgradeIsGreyWhileItCostsMoreThanTheCash) {
  SetCash(0);
  Ui().Popup(PopupType::ManagerUpgrade);
  LetPopupsSettle();
  const auto upgrade = [] {
    return Ui().FindPopup(PopupType::ManagerUpgrade)->Object().FindDescendant("Upgrade");
  };
  EXPECT_EQ(upgrade()->GetComponent<Button>()->Style(), engine::ButtonStyle::Grey);
  // Checked with the popup still open and no frame run in between, so the change of cash alone has
  // to turn the button green.
  SetCash(1e9);
  EXPECT_EQ(upgrade()->GetComponent<Button>()->Style(), engine::ButtonStyle::Green);
}

using NewCityScreensTest = test::CityTest;

TEST_F(NewCityScreensTest, TheBalanceMeterGivesNoFigureBeforeAnyShopIsOpen) {
  RunFor(1);
  // Guards the premise: with no shop open the balance is infinite, a value that must not reach the
  // meter as a figure. The figure stays empty and the verdict gives advice instead.
  ASSERT_TRUE(std::isinf(EconomyController::instance->economyBalance));
  Ui().Popup(PopupType::ManagerUpgrade);
  LetPopupsSettle();
  const Ref<SceneObject> balance =
      Ui().FindPopup(PopupType::ManagerUpgrade)->Object().FindDescendant("Balance");
  EXPECT_EQ(balance->Find("Head/Value")->GetComponent<Text>()->PlainText(), "");
  EXPECT_EQ(balance->Find("Head/Verdict")->GetComponent<Text>()->PlainText(),
            "UPGRADE DEPARTMENTS");
}

// Past the last milestone there is no next one to name: the bar stays full and says so.
TEST_F(ManagementScreensTest, TheLastMilestoneReachedFillsTheBarForGood) {
  const int last = shop->milestones.back();
  // One level below the last milestone, the milestone itself and the highest level, so both sides
  // of the edge are covered.
  for (const int level : {last - 1, last, shop->productQualityLevelMax}) {
    SCOPED_TRACE(level);
    // Set directly on the shop, without a purchase, which is why the screen is opened again for
    // each level.
    shop->productQualityLevel = level;
    OpenShop();
    if (level < last) {
      Expect(Label("Next milestone: *!"));
      // With a last milestone of 100 this would read "99 / 100".
      Expect(Label(fmt::format("{} / {}", level, last)));
      continue;
    }
    Expect(Label("Every milestone reached!"));
    ExpectAbsent(Label("Next milestone*"));
    // The query answers with the value in quotes and a line break, and the comparison takes in
    // both.
    EXPECT_EQ(Play("get Product/Line/Texts/Bar/Value:Text.text"), "\"MAX\"\n");
    ExpectAbsent(Label(fmt::format("* / {}", last)));
  }

  DepartmentManager& manager = *LevelSettings::instance->manager;
  // The manager has milestones of its own, and one level past the last must fill his bar in the
  // same way.
  manager.level = manager.milestones.back() + 1;
  Ui().DismissAll();
  LetPopupsSettle();
  Tap("Office");
  LetPopupsSettle();
  EXPECT_EQ(Play("get Header/Texts/Bar/Value:Text.text"), "\"MAX\"\n");
}

TEST_F(ManagementScreensTest, AHeldButtonRepeatsSoonerAndSoonerAndClicksOnceMoreOnRelease) {
  SetCash(1e12);
  OpenShop();
  // Repeats at 0.5 s and 0.49 s after it, then the release's own click.
  Hold("Product/Line/Offer/Unlocked/Buy", 1.2);
  // From level 1, the repeats at 0.5 s and 0.99 s and the click on release make 1 + 2 + 1 = 4. A
  // third repeat would come nearly half a second later, after the button is let go at 1.2 s.
  EXPECT_EQ(shop->productQualityLevel, 4);
}

TEST_F(ManagementScreensTest, TrainingAndHiringOpenAtTheirShopLevelsWhileTheScreenIsOpen) {
  // One level short of 25, where training opens, so that a single tap on the open screen crosses
  // the line.
  UpgradeProduct(shop, 24);
  SetCash(1e9);
  OpenShop();
  EXPECT_FALSE(Shown("Training/Line/Offer/Unlocked"));
  Expect(Label("25"));
  Expect(Label("50"));

  Tap("Product/Line/Offer/Unlocked/Buy");
  EXPECT_EQ(shop->productQualityLevel, 25);
  EXPECT_TRUE(Shown("Training/Line/Offer/Unlocked"));
  EXPECT_FALSE(Shown("Hiring/Line/Offer/Unlocked"));
  // Brings the shop to 49 behind the open screen; the next tap makes it 50 and must open hiring
  // without the screen being reopened.
  UpgradeProduct(shop, 49);
  Tap("Product/Line/Offer/Unlocked/Buy");
  EXPECT_TRUE(Shown("Hiring/Line/Offer/Unlocked"));
}

TEST_F(ManagementScreensTest, HiringPaysOnceAndIsKeptAfterARestart) {
  UpgradeProduct(shop, 50);
  // Read before the purchase, since the field holds the price of the next employee and may change
  // with the count.
  const double price = shop->upgradeEmployeeCountCost;
  // One more than the price, so exactly 1 is left and the second tap cannot pay.
  SetCash(price + 1);
  OpenShop();
  Tap("Hiring/Line/Offer/Unlocked/Buy");
  // The screen stays open with the new count, and a second tap finds too little cash.
  EXPECT_TRUE(Ui().IsPopupOpen(PopupType::DepartmentUpgrade));
  Expect(Label("2/3"));
  Tap("Hiring/Line/Offer/Unlocked/Buy");
  EXPECT_EQ(shop->employeeCount, 2);
  EXPECT_DOUBLE_EQ(Cash(), 1);
  Ui().DismissAll();
  LetPopupsSettle();

  RestartIntoCity();
  // The department is asked of the new city, because the fixture's shop still refers to the one
  // before the restart.
  EXPECT_EQ(City().GetDepartmentWithType(DepartmentType::Refueling)->employeeCount, 2);
  EXPECT_DOUBLE_EQ(Cash(), 1);
}

TEST_F(ManagementScreensTest, AMinionIsBoughtOnlyOnceItsShopHasIt) {
  SetCash(1e12);
  OpenShop();
  EXPECT_FALSE(Shown("Minions/Unlocked/Open"));
  EXPECT_TRUE(Shown("Minions/Locked"));

  // The fourth milestone brings the first minion.
  UpgradeProduct(shop, 50);
  OpenShop();
  Tap("Minions/Unlocked/Open");
  LetPopupsSettle();
  const Ref<UIPopup> list = Ui().FindPopup(PopupType::MinionView);
  ASSERT_TRUE(list);
  const auto rows = list->Object().GetComponentsInChildren<MiniMechanicItemUI>();
  ASSERT_EQ(rows.size(), 5u);
  // Of the five rows only the first can be bought yet; the second waits for a later milestone.
  EXPECT_TRUE(rows[0]->Object().GetComponentInChildren<Button>()->IsInteractable());
  EXPECT_FALSE(rows[1]->Object().GetComponentInChildren<Button>()->IsInteractable());

  const double cash = Cash();
  // Called directly and not through the buttons, so the second row has to refuse by itself and not
  // merely by a disabled button.
  rows[0]->UpgradeMiniMechanic();
  rows[1]->UpgradeMiniMechanic();
  EXPECT_EQ(shop->miniMechanics[0].level, 1);
  EXPECT_EQ(shop->miniMechanics[1].level, 0);
  EXPECT_LT(Cash(), cash);
  Ui().DismissAll();
  LetPopupsSettle();
  RestartIntoCity();
  EXPECT_EQ(City().GetDepartmentWithType(DepartmentType::Refueling)->miniMechanics[0].level, 1);
}

TEST_F(ManagementScreensTest, ASupervisorWaitsForTheSecondLeagueAndIsBoughtOnce) {
  const Ref<UIPopup> locked = OpenShop();
  Expect(Label("Unlocks at Silver League level"));
  // With no button to offer, the line has the button's room and stays whole.
  int lines = 0;
  // Adds up the lines of the texts with this wording. A missing text gives 0 and a wrapped one at
  // least 2, so 1 means that it is there once and whole.
  for (const Ref<Text>& text : locked->Object().GetComponentsInChildren<Text>()) {
    if (text->PlainText() == "Unlocks at Silver League level") lines += text->Shaped().LineCount();
  }
  EXPECT_EQ(lines, 1);

  // League levels count from 0, so 1 is the second league. The restart below lets the city start
  // with the stored level.
  SaveStore().SetDataInt(DataType::LeagueLevel, 1, kGlobal);
  ThePlayer().AddCurrency(CurrencyType::PrestigePoints, 600);
  RestartIntoCity();
  shop = OpenDepartment(DepartmentType::Refueling);
  const Ref<UIPopup> screen = OpenShop();
  const Ref<SupervisorCard> card = screen->Object().GetComponentInChildren<SupervisorCard>();
  card->Unlock();
  // The second call must change nothing. The 600 points drop by 500 once and leave 100, too little
  // for another payment of that size.
  card->Unlock();
  EXPECT_EQ(card->supervisor.currentLevel, 1);
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::PrestigePoints), 100);

  RestartIntoCity();
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::PrestigePoints), 100);
}

TEST_F(ManagementScreensTest, ABoughtSupervisorRaisesHisShopsTakingsAtOnce) {
  SaveStore().SetDataInt(DataType::LeagueLevel, 1, kGlobal);
  ThePlayer().AddCurrency(CurrencyType::PrestigePoints, 600);
  RestartIntoCity();
  shop = OpenDepartment(DepartmentType::Refueling);
  SetCash(1e9);
  UpgradeProduct(shop, 40);
  // Kept for the check below, where the raised value is cut to a whole number: 105 * 1.1 = 115.5
  // would become 115.
  const double before = shop->productValue;
  const float balanceBefore = EconomyController::instance->economyBalance;
  const Ref<UIPopup> screen = OpenShop();
  screen->Object().GetComponentInChildren<SupervisorCard>()->Unlock();
  // Olive brings the first level of her better parts, 10%.
  EXPECT_DOUBLE_EQ(shop->productValue, std::trunc(before * 1.1));
  // The scene's figures follow: the shops now sell more than the manager carries.
  EXPECT_LT(EconomyController::instance->economyBalance, balanceBefore);
}

TEST_F(ManagementScreensTest, ACarStatIsPaidForOnceAndKept) {
  // The shop's first milestone lets the stat rise.
  SetCash(1e6);
  UpgradeProduct(shop, 10);
  // The screens are opened by type here and not by touching the shop, so the garage is told which
  // shop is meant.
  GarageController::instance->currentDepartment = shop;
  GarageController::instance->SetCarUpgradeLevels();
  // The stat costs 300, which leaves 100 and makes a second payment of the same price show up in
  // the balance.
  ThePlayer().AddCurrency(CurrencyType::RacingPoints, 400);
  Ui().Popup(PopupType::MyCar);
  LetPopupsSettle();
  Expect(Label("300"));
  Tap("Acceleration/Line/Buy");
  // The attribution service hears of it too, with the level that was bought from.
  const std::vector<Json> reports = AnalyticsEvents();
  EXPECT_TRUE(std::ranges::any_of(reports, [](const Json& line) {
    return line["event"] == "UpgradedCar" && line["sink"] == "Attribution" &&
           line["parameters"]["param2"] == "1";
  }));
  // The next level costs more than is left.
  FindComponent<CarUpgradeItem>()->Upgrade();
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), 100);
  Expect(Label("90"));
  Ui().DismissAll();
  LetPopupsSettle();

  RestartIntoCity();
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), 100);
  // Builds a new Car from the data, so the level compared is the stored one and not that of the
  // garage's own entry.
  EXPECT_EQ(Car(GarageController::instance->playerCars.front().data)
                .GetStatLevel(CarStatType::Acceleration),
            2);
}

TEST_F(ManagementScreensTest, ALookIsLevelledUpFromTheCarScreenForItsPriceOnceAndKept) {
  const Ref<CarCustomizationAsset> galactic =
      engine::LoadAsset<CarCustomizationAsset>("customizations/cars/stinger/Epic-galactic");
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  // Exactly the duplicates that the first level-up needs, which leaves too few for the one after
  // it.
  inventory.AddCustomizationToInventory(*galactic, galactic->rarity->upgradeAmountRequirement[0]);
  const double price = galactic->rarity->GetCarStatUpgradeCost(1);
  // Three prices in hand: two remain after the purchase, so points are not what holds back the
  // next level.
  ThePlayer().SetCurrency(CurrencyType::RacingPoints, price * 3);
  Ui().DismissAll();
  LetPopupsSettle();

  Tap(Label("Car"));
  LetPopupsSettle();
  ASSERT_TRUE(ShowcaseVehicleInstantiator::Instance());
  EXPECT_TRUE(ShowcaseVehicleInstantiator::Instance()->Preview());
  // Two long drags upwards scroll the tiles of the looks into reach of the taps below.
  Drag({360, 1100}, {360, 200});
  Drag({360, 1100}, {360, 200});
  Tap("Customizations/Tiles/Epic-galactic");
  EXPECT_EQ(inventory.GetActiveCustomisationId("stinger"), "Epic-galactic");
  Tap("Customizations/LevelUp/Upgrade");
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), price * 2);
  EXPECT_EQ(inventory.GetCustomizationData(*galactic)->level, 2);
  // The next level waits for more duplicates, so its button is gone.
  EXPECT_FALSE(Shown("Customizations/LevelUp/Upgrade"));
  Ui().DismissAll();
  LetPopupsSettle();
  // The preview is gone whether the instantiator went with it or stays without one; both are
  // accepted.
  EXPECT_FALSE(ShowcaseVehicleInstantiator::Instance() &&
               ShowcaseVehicleInstantiator::Instance()->Preview());

  RestartIntoCity();
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::RacingPoints), price * 2);
  // Loaded again after the restart and not taken from the earlier reference, as the new game reads
  // its own assets.
  const Ref<CarCustomizationAsset> kept =
      engine::LoadAsset<CarCustomizationAsset>("customizations/cars/stinger/Epic-galactic");
  EXPECT_EQ(PlayerInventoryController::instance->GetCustomizationData(*kept)->level, 2);
  EXPECT_EQ(PlayerInventoryController::instance->GetActiveCustomisationId("stinger"),
            "Epic-galactic");
}

TEST_F(ManagementScreensTest, TheCarScreenGoesRoundTheGarageAndSellsACarForItsGemsOnce) {
  const std::vector<Car>& cars = GarageController::instance->playerCars;
  // With just two cars the previous and the next one would be the same, and the test could not
  // tell the directions apart.
  ASSERT_GT(cars.size(), 2u);
  Ui().DismissAll();
  LetPopupsSettle();
  const Ref<UIPopup> popup = Ui().Popup(PopupType::MyCar);
  ASSERT_TRUE(popup);
  LetPopupsSettle();
  const Ref<UpgradeMyCarUI> screen = popup->Object().GetComponentInChildren<UpgradeMyCarUI>();
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->GetCarData(), cars.front().data);
  // From the first car the way back leads round to the last.
  screen->SelectPreviousCar();
  EXPECT_EQ(screen->GetCarData(), cars.back().data);
  screen->SelectNextCar();
  EXPECT_EQ(screen->GetCarData(), cars.front().data);

  // A car that is still locked is put up for gems, as a car of the store would be.
  const auto locked = std::ranges::find_if(cars, [](const Car& car) { return !car.unlocked; });
  ASSERT_NE(locked, cars.end());
  CarData& forSale = *locked->data;
  // Copies of the authored values. The car's data is shared with the game, so they are written
  // back at the end of the test.
  const auto [authoredType, authoredCost] = std::pair(forSale.unlockType, forSale.cost);
  forSale.unlockType = CarUnlockType::Purchase;
  forSale.cost = 500;
  while (screen->GetCarData() != locked->data) screen->SelectNextCar();
  EXPECT_TRUE(Shown("MyCar/Content/Frame/Showcase/Locked/Buy"));
  Expect(Label("500"));

  int refreshes = 0;
  const auto counting = UpgradeMyCarUI::OnCarUpgradeViewUpdated.Subscribe([&] { ++refreshes; });
  // One gem short: the purchase must take nothing, unlock nothing and send no refresh.
  ThePlayer().SetCurrency(CurrencyType::Gems, 499);
  screen->PurchaseCar();
  EXPECT_FALSE(PlayerInventoryController::instance->CarUnlocked(forSale.id));
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 499);
  EXPECT_EQ(refreshes, 0);

  // Enough for two purchases, so the second call has to be stopped by the car being owned already.
  // 500 gems remain, not 0.
  ThePlayer().SetCurrency(CurrencyType::Gems, 1000);
  screen->PurchaseCar();
  screen->PurchaseCar();
  EXPECT_TRUE(PlayerInventoryController::instance->CarUnlocked(forSale.id));
  EXPECT_DOUBLE_EQ(ThePlayer().GetCurrency(CurrencyType::Gems), 500);
  EXPECT_GE(refreshes, 1);
  EXPECT_FALSE(Shown("MyCar/Content/Frame/Showcase/Locked/Buy"));
  const std::vector<Json> reports = AnalyticsEvents();
  // Counts one sink only, since an event can be reported to several and would then appear more
  // than once for a single purchase.
  EXPECT_EQ(std::ranges::count_if(reports,
                                  [&](const Json& line) {
                                    return line["event"] == "UnlockedVehicle" &&
                                           line["sink"] == "Engine" &&
                                           line["parameters"]["vehicle"] == forSale.id;
                                  }),
            1);
  forSale.unlockType = authoredType;
  forSale.cost = authoredCost;
}

TEST_F(ManagementScreensTest, EveryScreenFitsEveryScreenEarlyAndLate) {
  // The early pass has to come first, because the late one raises the same shop and manager and
  // nothing lowers them again.
  for (const bool late : {false, true}) {
    SCOPED_TRACE(late ? "late" : "early");
    if (late) {
      SetCash(1e15);
      UpgradeProduct(shop, 120);
      UpgradeManager(60);
    }
    for (const PopupType type :
         {PopupType::DepartmentUpgrade, PopupType::ManagerUpgrade, PopupType::TrackUpgrade,
          PopupType::MinionView, PopupType::MyCar}) {
      SCOPED_TRACE(EnumName(type));
      // Set before the popup is made, since opening by type does not name a shop for the screens
      // that show one.
      GarageController::instance->currentDepartment = shop;
      const Ref<UIPopup> popup = Ui().Popup(type);
      // Gives the popup time to finish opening, so that its resting layout is measured and not a
      // moment of its animation.
      RunFor(1);
      EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(popup->Object()), IsEmpty());
      Ui().DismissAll();
      LetPopupsSettle();
    }
  }
}

}  // namespace
}  // namespace game
