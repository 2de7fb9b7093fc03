/*
 * Buys products through the test purchase sheet, or hands purchases straight to the controller,
 * and checks what the player ends up with: currencies, flags, cars, paints, recorded product ids
 * and sale events. Many tests go through Buy, which answers the sheet and lets the game run
 * briefly, so the outcome is there when they compare. Between purchases they dismiss the popups
 * and let them settle, so that one purchase's dialogue is not read as the next one's. Later tests
 * cover restores, purchases during a race, restarts with a purchase still pending and failing file
 * writes.
 */
#include "engine/content/load.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/save/save_file.h"
#include "platform/storage/preferences.h"
#include "services/shop/iap_controller.h"
#include "services/shop/iap_data.h"
#include "services/shop/iap_ui.h"
#include "support/city_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/popups/ui_popup.h"

namespace game {
namespace {

using test::CityTest;

class InAppShopTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    // The callback captures the fixture, so the subscription is kept in a member beside the count
    // it raises.
    sales = IAPController::OnIAPSale.Subscribe([this] { ++saleEvents; });
  }

  static Ref<TestPurchaseSheet> Sheet() { return FindComponent<TestPurchaseSheet>(); }

  /// Through the store's sheet, as a player buys.
  void Buy(IAPProduct product, bool confirm = true) {
    IAPController::instance->BuyProductID(IAPController::ProductId(product));
    // The sheet need not be there as soon as the call returns, and the next line goes through it,
    // so wait for it first.
    RunUntil([] { return bool(Sheet()); });
    Sheet()->Answer(confirm);
    // Gives the answer time to take effect. Callers compare balances and records right after Buy
    // and rely on this.
    RunFor(0.2);
  }

  static double Balance(CurrencyType type) { return ThePlayer().GetCurrency(type); }
  static bool Flag(DataType flag) { return SaveStore().GetDataBool(flag, GameState::GlobalData); }
  // Counts entries in the live player's list, so 0 means never recorded and 2 would mean that one
  // purchase was recorded twice.
  static int TimesRecorded(IAPProduct product) {
    return int(std::ranges::count(ThePlayer().GetPlayer().purchasedIAPs,
                                  IAPController::ProductId(product)));
  }
  /// The dialogue's line now, or nothing.
  static std::string Said() {
    const Ref<UIPopup> dialogue = Ui().FindPopup(PopupType::CharacterDialogue);
    // No dialogue, or one without a question text, gives an empty string, so callers can compare
    // without looking for the popup themselves.
    return dialogue && dialogue->question ? dialogue->question->GetText() : "";
  }

  // Runs on through the whole test. Tests with several purchases keep an earlier value and compare
  // the difference.
  int saleEvents = 0;
  Subscription sales;
};

// The amounts are the increases expected from one purchase, so a 0 also checks that the currency
// does not move. A row without a flag has no flag checked.
struct ProductCase {
  IAPProduct product;
  double gems = 0;
  double racingPoints = 0;
  double prestigePoints = 0;
  std::optional<DataType> flag;
  /// The start of the manager's line; empty where a popup says it.
  std::string said;
};

TEST_F(InAppShopTest, TheStoresSheetShowsTheIconOfWhatIsBought) {
  for (const IAPProduct product : {IAPProduct::iapGems1, IAPProduct::iapFinanceManager}) {
    IAPController::instance->BuyProductID(IAPController::ProductId(product));
    RunUntil([] { return bool(Sheet()); });
    const Ref<Image> icon = Sheet()->Object().Find("Sheet/Item/Tile/Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite.Name(), IAPData::Of(product)->icon.Name()) << EnumName(product);
    // Refused, so nothing is bought here and the next product opens a sheet of its own.
    Sheet()->Answer(false);
    RunFor(0.2);
  }
  // If both products had the same icon, a sheet that showed one fixed icon would pass the loop.
  EXPECT_NE(IAPData::Of(IAPProduct::iapGems1)->icon.Name(),
            IAPData::Of(IAPProduct::iapFinanceManager)->icon.Name());
}

TEST_F(InAppShopTest, EachProductGrantsWhatItSellsOnceAndIsRecordedAndSaved) {
  const std::vector<ProductCase> cases = {
      {IAPProduct::iapGems1, 100, 0, 0, {}, "Great! You just got 100 gems!"},
      {IAPProduct::iapGems2, 300, 0, 0, {}, "Great! You just got 300 gems!"},
      {IAPProduct::iapGems3, 1000, 0, 0, {}, "Wow! You just got 1000 gems!"},
      {IAPProduct::iapStarterPack, 1000, 2500, 1250, DataType::StarterPackBought,
       "Wow! You just got the starter pack!"},
      {IAPProduct::iapStarterPackSmall, 1000, 10000, 10000, DataType::StarterPackBought,
       "Wow! You just got the starter pack!"},
      {IAPProduct::iapSpecialOffer1, 200, 0, 0, DataType::StarterPackBought,
       "Wow! You just got the special offer! <sprite=3>200"},
      {IAPProduct::iapSpecialOffer2, 350, 0, 0, DataType::StarterPackBought,
       "Wow! You just got the special offer! <sprite=3>350"},
      {IAPProduct::iapSuperGarageManager, 0, 0, 0, DataType::SuperManagerActive, ""},
      {IAPProduct::iapFinanceManager, 0, 0, 0, DataType::FinanceManagerActive, ""},
      {IAPProduct::iapRaceManager, 0, 0, 0, DataType::RaceManagerActive,
       "You just hired the Race Manager!"},
      {IAPProduct::iapLaunchReward,
       0,
       0,
       0,
       {},
       "Wow! You just got the special Launch Reward skin! It's available for you later in the "
       "game!"},
      {IAPProduct::iapLaunchOffer, 300, 0, 0, DataType::LaunchOfferPurchased,
       "Wow! You just got the Royal + Rose bundle!"},
  };
  // Ties the table to the enum by count: a product added without a row here fails before anything
  // is bought.
  ASSERT_EQ(cases.size(), EnumValues<IAPProduct>().size());

  for (const ProductCase& row : cases) {
    SCOPED_TRACE(EnumName(row.product));
    // Four rows expect this same flag. Without clearing it, the small starter pack would find it
    // already set by the starter pack before it, and its check would prove nothing.
    SaveStore().SetData(DataType::StarterPackBought, "false", GameState::GlobalData);
    // The rows share one player, so balances pile up and only differences can be compared: after
    // the first two rows the player is 400 gems up, while the second row still expects 300.
    const double gems = Balance(CurrencyType::Gems);
    const double racingPoints = Balance(CurrencyType::RacingPoints);
    const double prestigePoints = Balance(CurrencyType::PrestigePoints);
    const int events = saleEvents;

    Buy(row.product);

    EXPECT_EQ(Balance(CurrencyType::Gems) - gems, row.gems);
    EXPECT_EQ(Balance(CurrencyType::RacingPoints) - racingPoints, row.racingPoints);
    EXPECT_EQ(Balance(CurrencyType::PrestigePoints) - prestigePoints, row.prestigePoints);
    if (row.flag) EXPECT_TRUE(Flag(*row.flag));
    EXPECT_EQ(TimesRecorded(row.product), 1);
    EXPECT_EQ(saleEvents - events, 1);
    if (!row.said.empty()) EXPECT_EQ(Said(), row.said);
    // Looks at the saved record as well as the live list, so a purchase that was kept only in
    // memory fails.
    const auto saved = SavedRecord().player.purchasedIAPs;
    EXPECT_EQ(std::ranges::count(saved, IAPController::ProductId(row.product)), 1);
    Ui().DismissAll();
    LetPopupsSettle();
  }
  EXPECT_TRUE(Ui().FindPopup(PopupType::PopupOffer) == nullptr);
  // The launch bundle's car is one that a new player does not own yet.
  EXPECT_TRUE(PlayerInventoryController::instance->CarUnlocked("royal"));
  // This is the launch look. An amount of 1 after all the rows means that the whole run granted it
  // just once.
  const Ref<CarCustomizationAsset> paint =
      engine::LoadAsset<CarCustomizationAsset>("customizations/cars/stinger/Epic-galactic");
  ASSERT_TRUE(paint);
  const CarCustomizationData* owned =
      PlayerInventoryController::instance->GetCustomizationData(*paint);
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->amount, 1);
}

TEST_F(InAppShopTest, TheLaunchBundleGivesNothingToAPlayerWhoOwnsItsCar) {
  // The car must be owned before the purchase, since owning it is what turns the grant off.
  PlayerInventoryController::instance->AddCarToInventory("royal");
  const double gems = Balance(CurrencyType::Gems);

  Buy(IAPProduct::iapLaunchOffer);

  EXPECT_EQ(Balance(CurrencyType::Gems), gems);
  EXPECT_FALSE(Flag(DataType::LaunchOfferPurchased));
  // The purchase is recorded even though it granted nothing, so a record alone does not prove that
  // the gems or the flag came with it.
  EXPECT_EQ(TimesRecorded(IAPProduct::iapLaunchOffer), 1);
}

TEST_F(InAppShopTest, AManagerBoughtForGoodCannotBeBoughtTwice) {
  Buy(IAPProduct::iapFinanceManager);
  Ui().DismissAll();
  LetPopupsSettle();
  // Calls the controller directly, because Buy would wait for a sheet that is not expected to
  // open.
  IAPController::instance->BuyProductID(IAPController::ProductId(IAPProduct::iapFinanceManager));
  RunFor(0.2);
  EXPECT_FALSE(Sheet());
  EXPECT_EQ(TimesRecorded(IAPProduct::iapFinanceManager), 1);

  // The store's row says so, and takes no taps.
  const Ref<UIPopup> store = Ui().Popup(PopupType::IAPStore);
  RunFor(0.5);
  Ref<SceneObject> buy;
  for (const Ref<IAPUI>& row : store->Object().GetComponentsInChildren<IAPUI>()) {
    // Rows are told apart by the name of their object. If none matches, `buy` stays empty and the
    // assertion below stops the test.
    if (row->Object().Name() == "FinanceManager") buy = row->Object().Find("Line/Buy");
  }
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->Find("Face/Label")->GetComponent<Text>()->GetText(), "Purchased");
  EXPECT_FALSE(buy->GetComponent<Button>()->IsInteractable());
}

TEST_F(InAppShopTest, ACancelledOrDeclinedPurchaseGrantsNothingAndSaysWhy) {
  struct FailureCase {
    const char* name;
    bool confirm;
    bool declined;
    std::string reason;
  };
  // The two rows fail at different points. The first refuses the sheet with the store working; the
  // second confirms it while the store's fault is on, so the reason at the end of the line
  // differs.
  for (const FailureCase& row : {FailureCase{"cancelled", false, false, "UserCancelled"},
                                 FailureCase{"declined", true, true, "PaymentDeclined"}}) {
    SCOPED_TRACE(row.name);
    // Has to be set before the purchase starts. It is cleared at the end of the row, so that no
    // fault outlasts its own case.
    faults.store = row.declined;
    const double gems = Balance(CurrencyType::Gems);
    Buy(IAPProduct::iapGems2, row.confirm);
    EXPECT_EQ(Balance(CurrencyType::Gems), gems);
    EXPECT_EQ(TimesRecorded(IAPProduct::iapGems2), 0);
    // Compared with 0 itself and not with a difference, as no purchase in this test goes through.
    EXPECT_EQ(saleEvents, 0);
    EXPECT_THAT(Said(), testing::EndsWith(row.reason));
    faults = {};
    Ui().DismissAll();
    LetPopupsSettle();
  }
}

TEST_F(InAppShopTest, ARestoreHandsBackWhatWasBoughtForGoodAndNoGems) {
  for (const IAPProduct product :
       {IAPProduct::iapGems1, IAPProduct::iapLaunchReward, IAPProduct::iapFinanceManager}) {
    Buy(product);
    Ui().DismissAll();
    LetPopupsSettle();
  }
  // As on a device where the game's own record of the manager was lost.
  SaveStore().SetData(DataType::FinanceManagerActive, "false", GameState::GlobalData);
  // Taken after the three purchases, so the 100 gems already paid are part of it and the restore
  // must add nothing.
  const double gems = Balance(CurrencyType::Gems);
  const int events = saleEvents;

  IAPController::instance->RestorePurchases();
  RunFor(0.2);

  EXPECT_TRUE(Flag(DataType::FinanceManagerActive));
  EXPECT_EQ(Balance(CurrencyType::Gems), gems);
  // Three products were bought but two come back: the launch reward and the manager each raise a
  // sale event, and the gems raise none.
  EXPECT_EQ(saleEvents - events, 2);
  EXPECT_EQ(TimesRecorded(IAPProduct::iapGems1), 1);
  // The launch look is not given a second time to a player who has it.
  const Ref<CarCustomizationAsset> paint =
      engine::LoadAsset<CarCustomizationAsset>("customizations/cars/stinger/Epic-galactic");
  ASSERT_TRUE(paint);
  EXPECT_EQ(PlayerInventoryController::instance->GetCustomizationData(*paint)->amount, 1);
}

TEST_F(InAppShopTest, WhatIsBoughtDuringARaceIsThereWhenTheCityLoads) {
  Flow().LoadRacing("Racing_SunnyHills");
  FinishLoading();
  // Makes sure that the city's level is really gone, so the purchases below are handled without
  // it.
  ASSERT_FALSE(LevelSettings::instance);
  // Hands the purchase over as already paid, without opening the sheet in the middle of a race.
  IAPController::instance->ProcessPurchase(
      {.productId = IAPController::ProductId(IAPProduct::iapSuperGarageManager)});
  EXPECT_TRUE(GarageController::SuperManagerPurchased());
  EXPECT_EQ(TimesRecorded(IAPProduct::iapSuperGarageManager), 1);
  const double gems = Balance(CurrencyType::Gems);
  IAPController::instance->ProcessPurchase(
      {.productId = IAPController::ProductId(IAPProduct::iapGems2)});
  // The 300 gems are there at once, before any city is loaded.
  EXPECT_EQ(Balance(CurrencyType::Gems), gems + 300);
  EXPECT_EQ(TimesRecorded(IAPProduct::iapGems2), 1);
  RunFor(1);

  EnterCity();
  // Still 300 and not 600: loading the city neither loses the purchase nor pays it again.
  EXPECT_EQ(Balance(CurrencyType::Gems), gems + 300);
  EXPECT_TRUE(Manager().Object().Find("Figures/Super")->IsActive());
}

TEST_F(InAppShopTest, APurchaseThatTheGameDidNotFinishComesAgainOnceAndOnlyOnce) {
  // The store took the money, and the game stopped before it heard.
  platform::Preferences::Get().SetString("localStorePending",
                                         IAPController::ProductId(IAPProduct::iapGems3));
  RunFor(0.1);
  RestartIntoCity();
  // A whole balance can be checked because this player starts without gems. The pending purchase
  // pays 1000, and a second delivery would show 2000.
  EXPECT_EQ(Balance(CurrencyType::Gems), 1000);
  // The second start shows that the first one settled the pending purchase and did not leave it to
  // be paid again.
  RestartIntoCity();
  EXPECT_EQ(Balance(CurrencyType::Gems), 1000);
  EXPECT_EQ(TimesRecorded(IAPProduct::iapGems3), 1);
}

TEST_F(InAppShopTest, APurchaseIsPaidOnceOrNotAtAllWhicheverWriteFails) {
  using platform::FileStep;
  struct FailureCase {
    const char* name;
    // Asked about a step on a file; true makes that step fail.
    std::function<bool(FileStep step, std::string_view file)> fault;
    bool isPaid;
    /// Also on the way out and at the next start, so the store hands the purchase over again.
    bool lastsThroughRestart;
  };
  // Counts the renames of the preferences file in the last case, whose function holds a reference
  // to it. It therefore has to outlive the table.
  int prefsWrites = 0;
  const std::vector<FailureCase> cases = {
      {"the store cannot note the charge",
       [](FileStep step, std::string_view file) {
         return file == "prefs.json" && step == FileStep::Rename;
       },
       false, false},
      {"the grant cannot be saved",
       [](FileStep, std::string_view file) { return file == SaveFile::kName; }, true, true},
      {"the store never notes that it was granted",
       [&prefsWrites](FileStep step, std::string_view file) {
         // The count goes up only when the first two conditions hold. The first rename makes it 1
         // and passes, so the charge is noted; the second makes it 2 and fails, as do those after
         // it.
         return file == "prefs.json" && step == FileStep::Rename && ++prefsWrites > 1;
       },
       true, true},
  };
  for (const FailureCase& row : cases) {
    SCOPED_TRACE(row.name);
    // Read anew for each row, since a paid row leaves its 1000 gems and 2500 racing points with
    // the player.
    const double gems = Balance(CurrencyType::Gems);
    const double racingPoints = Balance(CurrencyType::RacingPoints);
    const int recorded = TimesRecorded(IAPProduct::iapStarterPack);
    faults.file = row.fault;
    Buy(IAPProduct::iapStarterPack);
    if (!row.isPaid) EXPECT_THAT(Said(), testing::EndsWith("Unknown"));
    // A fault that should not last is lifted before the restart. Otherwise it stays on while the
    // game leaves and starts again.
    if (!row.lastsThroughRestart) faults = {};
    RestartIntoCity();
    // The second restart runs with working writes, so a purchase that is still pending has its
    // chance to be settled.
    faults = {};
    RestartIntoCity();

    // However often the store handed the purchase over, a paid row ends with exactly one grant:
    // 1000 gems, 2500 racing points and one more record. The unpaid row ends with no change at
    // all.
    EXPECT_EQ(Balance(CurrencyType::Gems) - gems, row.isPaid ? 1000 : 0);
    EXPECT_EQ(Balance(CurrencyType::RacingPoints) - racingPoints, row.isPaid ? 2500 : 0);
    EXPECT_EQ(TimesRecorded(IAPProduct::iapStarterPack) - recorded, row.isPaid ? 1 : 0);
    // Nothing may stay pending, or a later start would hand the purchase over again.
    EXPECT_EQ(platform::Preferences::Get().GetString("localStorePending"), "");
    // The failed writes are reported, and nothing else goes wrong.
    using testing::HasSubstr;
    // Each error must name one of these files or a backup. An empty list passes too.
    EXPECT_THAT(TakeEngineErrors(),
                testing::Each(testing::AnyOf(HasSubstr("prefs.json"), HasSubstr("SaveData.json"),
                                             HasSubstr("backup"))));
    Ui().DismissAll();
    LetPopupsSettle();
  }
}

TEST_F(InAppShopTest, TheStoresSheetNamesEachProductAsTheShopDoes) {
  Ui().DismissAll();
  LetPopupsSettle();
  const Ref<UIPopup> store = Ui().Popup(PopupType::IAPStore);
  RunFor(0.5);
  // The titles are kept as text because the store is dismissed and opened again for each of them,
  // so rows from this first opening cannot be used later.
  std::vector<std::string> titles;
  for (const Ref<IAPUI>& row : store->Object().GetComponentsInChildren<IAPUI>()) {
    titles.push_back(row->Object().Find("Line/Texts/Title")->GetComponent<Text>()->GetText());
  }
  // With no titles the loop below would check nothing and still pass.
  ASSERT_FALSE(titles.empty());
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    Ui().DismissAll();
    LetPopupsSettle();
    const Ref<UIPopup> shown = Ui().Popup(PopupType::IAPStore);
    RunFor(0.5);
    Ref<IAPUI> row;
    for (const Ref<IAPUI>& candidate : shown->Object().GetComponentsInChildren<IAPUI>()) {
      const Ref<SceneObject> text = candidate->Object().Find("Line/Texts/Title");
      if (text->GetComponent<Text>()->GetText() == title) row = candidate;
    }
    ASSERT_TRUE(row);
    // Starts the purchase from the row itself, so the sheet's name is tested against the very row
    // that was found by its title.
    row->Purchase();
    RunUntil([] { return bool(Sheet()); });
    EXPECT_EQ(Sheet()->Object().Find("Sheet/Item/Product")->GetComponent<Text>()->GetText(), title);
    Sheet()->Answer(false);
  }
}

}  // namespace
}  // namespace game
