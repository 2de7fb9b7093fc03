/*
 * Opens the picture popup for a shop offer and reports to analytics how the player answered.
 * ShowOfferForPlacement settles on an offer and hands it to Show, which drops it if it was bought
 * or its manager is active, and otherwise calls OpenOfferPopup. The HUD icon goes straight to
 * OpenOfferPopup, because it hides itself once its own manager is owned. A purchase starts in
 * IAPController, whose OnIAPSale event comes back to the icon and makes it check the managers
 * again.
 */
#include "services/offers/offers_controller.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "services/analytics/analytics_controller.h"
#include "services/shop/iap_controller.h"
#include "services/shop/iap_data.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

// The offer must have its product set, since `iap` is read here without a check.
void Report(std::string_view event, const OfferData& offer) {
  AnalyticsController::instance->LogEvent(
      event, Json::Object({{"item_id", offer.iap->Id()}, {"item_name", offer.title}}),
      /*sendToAppsflyer=*/true);
}

// An offer without a product matches nothing, so the comparison never reads through an unset
// reference.
bool IsProduct(const OfferData& offer, IAPProduct product) {
  return offer.iap && offer.iap->product == product;
}

}  // namespace

void OfferData::Describe(Schema<OfferData>& schema) {
  schema.Field("popupImage", &OfferData::popupImage);
  schema.Required("title", &OfferData::title);
  schema.Required("localizedTitle", &OfferData::localizedTitle);
  schema.Required("localizedDescription", &OfferData::localizedDescription);
  schema.Field("icon", &OfferData::icon);
  schema.Required("iap", &OfferData::iap);
}

void OffersController::Describe(Schema<OffersController>& schema) {
  schema.Field("offers", &OffersController::offers);
  schema.Readout("popupShownThisSession",
                 [](const OffersController& self) { return self.popupShownThisSession; });
}

void OffersController::OnCreate() { BecomeInstance(*this, instance); }

void OffersController::ShowOfferForPlacement(OfferPlacement placement, Ref<OfferData> offer) {
  // Set before any check and for every placement, so it tells that a placement was handled, not
  // that a popup was seen.
  popupShownThisSession = true;
  if (offers.empty()) return;
  const int drawn = engine::Random::Shared().Range(0, int(offers.size()));
  // An offer passed in by the caller wins over the drawn one.
  if (!offer) offer = offers.at(drawn);
  if (placement == OfferPlacement::ClosePopup1 && offer) Show(offer);
}

void OffersController::Show(const Ref<OfferData>& offer) {
  const std::string id = offer->iap->Id();
  const bool bought = PlayerController::instance->IsIAPBought(id);
  // Asked besides the purchase record, so an active manager blocks its own offer even when the
  // player's record does not hold the product id. Other products depend on the record alone.
  const bool managerActive = (IsProduct(*offer, IAPProduct::iapSuperGarageManager) &&
                              GarageController::instance->SuperManagerActive()) ||
                             (IsProduct(*offer, IAPProduct::iapFinanceManager) &&
                              GarageController::FinanceManagerActive());
  if (bought || managerActive) return;
  OpenOfferPopup(offer);
}

bool OffersController::OpenOfferPopup(const Ref<OfferData>& offer) {
  // The buy button shows the store's own price text, so without a product there is nothing to put
  // on it.
  const std::optional<platform::StoreProduct> product = IAPController::Product(offer->iap->Id());
  if (!product) {
    log::Info("The store has no price for {}, so its offer stays closed", offer->iap->Id());
    return false;
  }
  // Both answers capture the offer reference by value, because they run after this call has
  // returned and its parameter may be gone.
  UIController::instance->Popup(PopupType::PopupOffer,
                                {.question = offer->localizedTitle.Text(),
                                 .icon = offer->popupImage,
                                 .yesEvent =
                                     [offer] {
                                       IAPController::instance->BuyConsumable(offer->iap->Id());
                                       Report("offer_clicked", *offer);
                                     },
                                 .cancelEvent = [offer] { Report("offer_closed", *offer); },
                                 .okButtonText = product->priceText,
                                 .cancelButtonText = ScriptLocalization::General::Skip(),
                                 .subtitle = offer->localizedDescription.Text()});
  return true;
}

void OfferIconUI::Describe(Schema<OfferIconUI>& schema) {
  schema.Required("offer", &OfferIconUI::offer);
  schema.Required("container", &OfferIconUI::container);
  schema.Required("icon", &OfferIconUI::icon);
  schema.Action("OpenOffer", &OfferIconUI::OpenOffer);
}

void OfferIconUI::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &OfferIconUI::Initialize);
  ListenWhileEnabled(IAPController::OnIAPSale, &OfferIconUI::Initialize);
}

void OfferIconUI::Initialize() {
  const OfferData& data = *offer;
  // Once true it stays true for the life of this component, so a later level load or sale cannot
  // bring the icon back.
  purchased =
      purchased ||
      (IsProduct(data, IAPProduct::iapSuperGarageManager) &&
       GarageController::SuperManagerPurchased()) ||
      (IsProduct(data, IAPProduct::iapFinanceManager) &&
       GarageController::FinanceManagerActive()) ||
      (IsProduct(data, IAPProduct::iapRaceManager) && GarageController::RaceManagerActive());
  if (purchased) {
    HideUI();
  } else {
    ShowUI();
  }
}

void OfferIconUI::OpenOffer() {
  Report("present_offer", *offer);
  OffersController::OpenOfferPopup(offer);
}

void OfferIconUI::HideUI() {
  log::Info("Hiding Offer UI icon");
  container->SetActive(false);
}

void OfferIconUI::ShowUI() {
  log::Info("Showing Offer UI icon");
  // An offer without an icon leaves the current sprite in place.
  if (offer->icon) icon->sprite = offer->icon;
  container->SetActive(true);
}

}  // namespace game
