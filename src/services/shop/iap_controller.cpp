/*
 * Runs the in-app shop from store start to granted goods. Initialize hands the store a catalogue
 * built from the IAPData assets, with this controller as listener; BuyProductID then only starts a
 * purchase, and the outcome arrives later in ProcessPurchase or OnPurchaseFailed. ProcessPurchase
 * skips transactions it has already granted, and otherwise pays out through Grant and records the
 * purchase within one combined save. After that it raises OnIAPSale, sends analytics, and tells
 * the store whether the purchase is complete or must stay pending. The list of granted
 * transactions in the global save data is what keeps a repeated hand-over from paying twice.
 */
#include "services/shop/iap_controller.h"

#include "engine/content/schema.h"
#include "engine/core/strings.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/text/script_localization.h"
#include "platform/device_info.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "services/offers/offer_data.h"
#include "services/shop/iap_data.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon/manager/manager_office.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

using platform::PurchaseProcessingResult;
using platform::StoreService;

/// The store's transactions whose grant is in the save, latest last. The store hands a purchase
/// over again only until it hears that it is done, so the latest few are enough.
constexpr std::string_view kGrantedTransactionsKey = "Shop-GrantedTransactions";
constexpr size_t kGrantedTransactionsKept = 50;

// Gives the recorded ids, oldest first. The comma must match the one RecordGranted joins with.
// Empty pieces are dropped, so a blank record yields an empty list and not a list with one blank
// id.
std::vector<std::string> GrantedTransactions() {
  std::vector<std::string> granted =
      engine::Split(SaveStore().GetData(kGrantedTransactionsKey, GameState::GlobalData), ',');
  std::erase(granted, "");
  return granted;
}

// These texts are part of the ids the store knows and of those kept in the player's record, so
// changing one makes a different product. With the bundle identifier `app`, iapLaunchReward
// becomes `app_launch_skin`. The switch has no default, which lets the compiler warn about a new
// product without a case.
constexpr std::string_view Suffix(IAPProduct product) {
  switch (product) {
    case IAPProduct::iapGems1:
      return "_store_gems109102020_5";
    case IAPProduct::iapGems2:
      return "_store_gems209102020_10";
    case IAPProduct::iapGems3:
      return "_store_gems309102020_20";
    case IAPProduct::iapStarterPack:
      return "_store_starterpack09102020_10";
    case IAPProduct::iapStarterPackSmall:
      return "_store_starterpacksmall09102020_5";
    case IAPProduct::iapSpecialOffer1:
      return "_store_specialoffer109102020_10";
    case IAPProduct::iapSpecialOffer2:
      return "_store_specialoffer209102020_10";
    case IAPProduct::iapSuperGarageManager:
      return "_popup_supergaragemanager09102020_10";
    case IAPProduct::iapFinanceManager:
      return "_popup_financemanager09102020_10";
    case IAPProduct::iapRaceManager:
      return "_popup_racingmanager09102020_10";
    case IAPProduct::iapLaunchReward:
      return "_launch_skin";
    case IAPProduct::iapLaunchOffer:
      return "_store_launchoffer23112020_5";
  }
  return "";
}

/// What a pack adds, in this order.
struct Pack {
  double gems = 0;
  double racingPoints = 0;
  double prestigePoints = 0;
};

// Amounts of zero are skipped, so a pack of `{.gems = 100}` makes one AddCurrency call and leaves
// the other two currencies untouched.
void Add(const Pack& pack) {
  PlayerController& player = *PlayerController::instance;
  if (pack.gems > 0) player.AddCurrency(CurrencyType::Gems, pack.gems);
  if (pack.racingPoints > 0) player.AddCurrency(CurrencyType::RacingPoints, pack.racingPoints);
  if (pack.prestigePoints > 0)
    player.AddCurrency(CurrencyType::PrestigePoints, pack.prestigePoints);
}

// The flag is stored as the text "true" in the global data. IAPStoreUI reads StarterPackBought
// back from there as a bool.
void SetFlag(DataType flag) { SaveStore().SetData(flag, "true", GameState::GlobalData); }

void Tell(std::string text) {
  UIController::instance->Notify(std::move(text),
                                 CharacterController::instance->managerCharacterData);
}

// Cuts the title at its first comma or space: in `One, Two` the comma is at index 3, so `One` is
// left. With neither present the search gives npos and the whole title is returned.
std::string FirstName(const std::string& title) {
  return title.substr(0, title.find_first_of(", "));
}

// Both parts are needed, since GrantManager dereferences the settings and their manager right
// after this check.
bool CityIsLoaded() { return LevelSettings::instance && LevelSettings::instance->manager; }

}  // namespace

void IAPController::Describe(Schema<IAPController>& schema) {
  schema.Field("specialOffers", &IAPController::specialOffers);
  schema.Field("launchOfferCar", &IAPController::launchOfferCar);
  schema.Field("launchReward", &IAPController::launchReward);
  schema.ActionWith<IAPProduct>("BuyProduct", [](IAPController& shop, IAPProduct product) {
    shop.BuyProductID(ProductId(product));
  });
  schema.Action("RestorePurchases", &IAPController::RestorePurchases);
  schema.Readout("storeInitialized", [](const IAPController&) { return IsInitialized(); });
}

void IAPController::OnCreate() { BecomeInstance(*this, instance); }

void IAPController::OnDestroy() {
  // Stops the store only if this controller started it; a store that was already initialized is
  // left running.
  if (storeStarted) StoreService::Get().Stop();
}

std::string IAPController::ProductId(IAPProduct product) {
  return platform::DeviceInfo::Get().bundleIdentifier + std::string(Suffix(product));
}

// Builds the id of each product and compares it whole, so an id with another bundle identifier is
// not recognised even if its suffix fits.
std::optional<IAPProduct> IAPController::ProductOf(std::string_view id) {
  for (const IAPProduct product : EnumValues<IAPProduct>()) {
    if (ProductId(product) == id) return product;
  }
  return std::nullopt;
}

void IAPController::Initialize() {
  if (!IsInitialized()) InitializePurchasing();
  initialized = true;
}

void IAPController::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<platform::ProductDefinition> catalogue;
  for (const Ref<IAPData>& data : IAPData::All()) catalogue.push_back(data->Definition());
  // Set before the call because from there on the store has this object as its listener. OnDestroy
  // then stops the store even if initialization fails or has not finished.
  storeStarted = true;
  StoreService::Get().Initialize(std::move(catalogue), *this);
}

bool IAPController::IsInitialized() { return StoreService::Get().IsInitialized(); }

void IAPController::OnInitialized() { log::Info("OnInitialized: PASS"); }

void IAPController::OnInitializeFailed(platform::InitializationFailureReason reason) {
  log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

// The answer depends on the moment: the same id gives nothing before the store is initialized and
// may give a product afterwards, so callers must handle the empty case.
std::optional<platform::StoreProduct> IAPController::Product(const std::string& productId) {
  if (!IsInitialized()) return std::nullopt;
  return StoreService::Get().Product(productId);
}

void IAPController::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) return log::Info("BuyProductID FAIL. Not initialized.");
  const std::optional<platform::StoreProduct> product = Product(productId);
  if (!product || !product->availableToPurchase) {
    return log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
  }
  log::Info("Purchasing product asychronously: '{}'", productId);
  // This only starts the purchase. Nothing may be granted here, as the player can still cancel;
  // the goods are paid out in ProcessPurchase.
  StoreService::Get().InitiatePurchase(productId);
}

void IAPController::RestorePurchases() {
  if (!IsInitialized()) return log::Info("RestorePurchases FAIL. Not initialized.");
  if (!StoreService::Get().CanRestore()) {
    return log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                     platform::DeviceInfo::Get().platformName);
  }
  log::Info("RestorePurchases started ...");
  // The callback only logs the overall result. Restored purchases are handed to ProcessPurchase
  // like new ones, so the guards against a second grant matter here too.
  StoreService::Get().RestoreTransactions([](bool result) {
    log::Info(
        "RestorePurchases continuing: {}. If no further messages, no purchases available to "
        "restore.",
        result);
  });
}

// The grant, the record of the product and the store's transaction reach the save file together
// before the store hears that the purchase is done. A kill at any moment leaves either none of it,
// and the store hands the purchase over again at the next start, or all of it, and the store's
// second hand-over of the same transaction pays nothing.
PurchaseProcessingResult IAPController::ProcessPurchase(const platform::Purchase& purchase) {
  const std::string& id = purchase.productId;
  // Must come before the grant. Complete is the right answer for a repeat, since the goods are
  // already recorded and the store can let go of the purchase.
  if (WasGranted(purchase.transactionId)) {
    log::Info("ProcessPurchase: {} was granted before.", id);
    return PurchaseProcessingResult::Complete;
  }
  // An id that matches no product grants nothing, yet it is still added to the player's record and
  // its transaction is still recorded below.
  const std::optional<IAPProduct> product = ProductOf(id);
  // Everything the purchase changes belongs inside this lambda. A change made after it could be
  // lost while the transaction is already saved as granted, and a repeat would not make up for it.
  const bool saved = SaveStore().SaveAsOne([&] {
    if (product) {
      log::Info("ProcessPurchase: PASS. Product: '{}'", id);
      Grant(*product);
    }
    // Has to follow Grant: the launch reward is given only while IsIAPBought is still false for
    // its id, so recording the id first would withhold the reward from its first buyer.
    PlayerController::instance->GetPlayer().AddPurchasedIAP(id);
    RecordGranted(purchase.transactionId);
  });
  // Raised after the flags are set, because listeners such as OfferIconUI check the managers at
  // once. It is raised even when the save failed, as the grant already holds in the running game.
  if (OnIAPSale.HasSubscribers()) OnIAPSale.Raise();
  // The launch reward is left out of the purchase analytics. An unrecognised id is still reported,
  // because an empty optional compares unequal to any product.
  if (product != IAPProduct::iapLaunchReward) {
    // An exception thrown while starting the analytics must not leave this method, or the store
    // would get no result for a purchase that is already granted.
    try {
      StartRoutine(SendAnalytics(id));
    } catch (const std::exception& error) {
      log::Error("{}", error.what());
    }
  }
  AudioController::instance->PlaySFX(SFX::Purchase);
  if (saved) return PurchaseProcessingResult::Complete;
  // The next save that succeeds takes the grant along with its transaction; until then the store
  // keeps the purchase, to hand it over again at the next start.
  log::Warning("The purchase of {} is granted but not yet saved.", id);
  return PurchaseProcessingResult::Pending;
}

bool IAPController::WasGranted(std::string_view transactionId) {
  // An empty id cannot tell one purchase from another, so it never counts as granted.
  // RecordGranted skips it for the same reason.
  if (transactionId.empty()) return false;
  const std::vector<std::string> granted = GrantedTransactions();
  return std::ranges::find(granted, transactionId) != granted.end();
}

void IAPController::RecordGranted(std::string_view transactionId) {
  if (transactionId.empty()) return;
  std::vector<std::string> granted = GrantedTransactions();
  granted.emplace_back(transactionId);
  // Trims from the front, where the oldest ids are. With 51 entries, `end() - 50` points at the
  // second one, so just the first is erased. The size check keeps that subtraction inside the
  // list.
  if (granted.size() > kGrantedTransactionsKept) {
    granted.erase(granted.begin(), granted.end() - kGrantedTransactionsKept);
  }
  SaveStore().SetData(kGrantedTransactionsKey, engine::Join(granted, ","), GameState::GlobalData);
}

// Called from within the combined save in ProcessPurchase, and before the product id is recorded
// as bought.
void IAPController::Grant(IAPProduct product) {
  switch (product) {
    case IAPProduct::iapSuperGarageManager:
    case IAPProduct::iapFinanceManager:
    case IAPProduct::iapRaceManager:
      return GrantManager(product);
    case IAPProduct::iapGems1:
      // The amount and the message are set separately: the text comes from a fixed term, so a
      // changed amount needs a changed term as well.
      Add({.gems = 100});
      return Tell(ScriptLocalization::Shop::Gems100());
    case IAPProduct::iapGems2:
      Add({.gems = 300});
      return Tell(ScriptLocalization::Shop::Gems300());
    case IAPProduct::iapGems3:
      Add({.gems = 1000});
      return Tell(ScriptLocalization::Shop::Gems1000());
    case IAPProduct::iapStarterPack:
      // IAPStoreUI hides the starter pack when this flag is set. The small pack and both special
      // offers set the same flag, so buying one of the four hides it.
      SetFlag(DataType::StarterPackBought);
      Add({.gems = 1000, .racingPoints = 2500, .prestigePoints = 1250});
      return Tell(ScriptLocalization::Shop::StarterPack());
    case IAPProduct::iapStarterPackSmall:
      SetFlag(DataType::StarterPackBought);
      Add({.gems = 1000, .racingPoints = 10000, .prestigePoints = 10000});
      return Tell(ScriptLocalization::Shop::StarterPack());
    case IAPProduct::iapSpecialOffer1:
    case IAPProduct::iapSpecialOffer2: {
      // Here the number in the message comes from the same variable as the grant, so the two
      // cannot drift apart.
      const double gems = product == IAPProduct::iapSpecialOffer1 ? 200 : 350;
      SetFlag(DataType::StarterPackBought);
      Add({.gems = gems});
      return Tell(fmt::format("{} <sprite=3>{}", ScriptLocalization::Shop::SpecialOffer(), gems));
    }
    case IAPProduct::iapLaunchReward:
      // A restore hands the reward over again; the look is given once per player record.
      if (!launchReward || !PlayerInventoryController::instance ||
          PlayerController::instance->IsIAPBought(ProductId(product))) {
        return;
      }
      PlayerInventoryController::instance->AddCustomizationToInventory(*launchReward, 1);
      return Tell(ScriptLocalization::Shop::LaunchReward());
    case IAPProduct::iapLaunchOffer:
      return GrantLaunchOffer();
  }
}

void IAPController::GrantManager(IAPProduct product) {
  // Whatever is not the super or finance manager falls through to the race manager's flag, so only
  // the three manager products may be passed in.
  const DataType flag = product == IAPProduct::iapSuperGarageManager ? DataType::SuperManagerActive
                        : product == IAPProduct::iapFinanceManager ? DataType::FinanceManagerActive
                                                                   : DataType::RaceManagerActive;
  // Written first and without regard to the city, so the purchase lasts even when no city is
  // loaded and the block below is skipped.
  SetFlag(flag);
  // Without a city the manager takes his new looks and pace when the next one loads.
  if (CityIsLoaded()) {
    DepartmentManager& manager = *LevelSettings::instance->manager;
    manager.SetEconomyValues();
    EconomyController::instance->FireUpgradeEvent();
    if (product == IAPProduct::iapSuperGarageManager) manager.SetupSuperManager();
    // The office is checked on its own, as a loaded city may have a manager but no office.
    if (product == IAPProduct::iapFinanceManager && manager.managerOffice) {
      manager.managerOffice->EnableFinanceManager();
    }
  }
  if (product == IAPProduct::iapRaceManager)
    return Tell(ScriptLocalization::Shop::RaceManagerHired());
  // The super and finance managers are welcomed with a popup; the race manager has already
  // returned with a plain notification.
  ShowManagerPopup(product);
  if (product == IAPProduct::iapSuperGarageManager && MissionController::instance)
    MissionController::instance->AddProgress(1, MissionType::ActivateSuperManager);
}

// Reuses the picture of the offer that sold the manager. If `specialOffers` holds no offer with
// this product's id, no popup is shown; the grant itself is not affected.
void IAPController::ShowManagerPopup(IAPProduct product) {
  const std::string id = ProductId(product);
  const auto offer = std::ranges::find_if(specialOffers, [&id](const Ref<OfferData>& candidate) {
    return candidate && candidate->iap && candidate->iap->Id() == id;
  });
  if (offer == specialOffers.end()) return;
  const bool isSuper = product == IAPProduct::iapSuperGarageManager;
  const Ref<CharacterData> finance = CharacterController::instance->financeManagerCharacterData;
  // The finance title joins the first name and the term with no space between them. Without
  // character data the name is empty and the term stands alone.
  std::string title = isSuper ? ScriptLocalization::Shop::HeroYouDeserve()
                              : fmt::format("{}{}", finance ? FirstName(finance->title) : "",
                                            ScriptLocalization::Shop::JoinsTheTeam());
  const Ref<UIPopup> popup = UIController::instance->Popup(
      PopupType::PopupOffer,
      {.question = std::move(title),
       .icon = (*offer)->popupImage,
       .yesEvent = [] {},
       .cancelEvent = [] {},
       .okButtonText = ScriptLocalization::Shop::Close(),
       .cancelButtonText = ScriptLocalization::General::Skip(),
       .subtitle = isSuper ? ScriptLocalization::Shop::SuperManagerActive()
                           : ScriptLocalization::Shop::FinanceManagerHired()});
  // Bought, it is no longer an offer but the welcome of the one hired.
  if (popup) popup->SetHeading(ScriptLocalization::Shop::Hired());
}

void IAPController::GrantLaunchOffer() {
  const Ref<PlayerInventoryController> inventory = PlayerInventoryController::instance;
  // Checked before anything is added, so the car marks the whole offer as given: once it is
  // unlocked, a second hand-over adds no gems either.
  if (!launchOfferCar || !inventory || inventory->CarUnlocked(launchOfferCar->id)) return;
  Add({.gems = 300});
  inventory->AddCarToInventory(launchOfferCar->id);
  PlayerCar::NewCarPurchased();
  SetFlag(DataType::LaunchOfferPurchased);
  Tell(ScriptLocalization::Shop::LaunchOffer());
}

void IAPController::OnPurchaseFailed(const std::string& productId,
                                     platform::PurchaseFailureReason reason) {
  log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId,
            EnumName(reason));
  UIController::instance->Notify(
      fmt::format("{} {}", ScriptLocalization::Notification::IAPFailed(), EnumName(reason)));
}

// The id is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could outlive the purchase it came from.
Routine IAPController::SendAnalytics(std::string productId) {
  log::Info("IAP: Sending Soft Analytics");
  const std::optional<platform::StoreProduct> product = Product(productId);
  // Without a product from the store the event is still sent, with price 0 and an empty currency.
  const float price = product ? static_cast<float>(product->price) : 0;
  const std::string currency = product ? product->isoCurrencyCode : "";
  AnalyticsController& analytics = *AnalyticsController::instance;
  analytics.LogEvent("soft_purchase",
                     Json::Object({{"iap", productId}, {"value", price}, {"currency", currency}}),
                     /*sendToAppsflyer=*/true);
  log::Info("IAP: Soft Analytics sent");
  analytics.LogIAPPurchase(productId, price, currency);
  // The body needs a co_await to be a coroutine; the events are sent before this wait.
  co_await NextFrame();
}

}  // namespace game
