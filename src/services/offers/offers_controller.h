#pragma once

#include "framework/controller.h"
#include "services/offers/offer_data.h"

namespace game {

/// Sells a product of the shop through a picture popup, once a run, when the player closes a shop's
/// upgrade popup.
class OffersController : public Controller {
 public:
  static void Describe(Schema<OffersController>& schema);

  void OnCreate() override;
  void Initialize() override {}

  void ShowOfferForPlacement(OfferPlacement placement, Ref<OfferData> offer = {});
  void Show(const Ref<OfferData>& offer);
  bool PopupShownThisSession() const { return popupShownThisSession; }

  /// The popup, and what its two answers report; false when the store cannot price it.
  static bool OpenOfferPopup(const Ref<OfferData>& offer);

  static inline Ref<OffersController> instance;

  bool popupShownThisSession = false;

 private:
  std::vector<Ref<OfferData>> offers;
};

/// A HUD icon that opens an offer's popup, until the manager it sells is bought.
class OfferIconUI : public Component {
 public:
  static void Describe(Schema<OfferIconUI>& schema);

  void OnEnable() override;

  void Initialize();
  void OpenOffer();
  void HideUI();
  void ShowUI();

 private:
  Ref<OfferData> offer;
  bool purchased = false;
  Ref<SceneObject> container;
  Ref<Image> icon;
};

}  // namespace game
