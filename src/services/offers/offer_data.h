#pragma once

#include "framework/engine_names.h"

namespace game {

class IAPData;

/// Where an offer was put in front of the player. Only ClosePopup1 opens a popup.
enum class OfferPlacement { Startup, ClosePopup1, SuperManagerIcon, FinanceManagerIcon };

/// A product of the shop sold through a picture popup.
class OfferData : public Asset {
 public:
  static void Describe(Schema<OfferData>& schema);

  Sprite popupImage;
  /// Its name in analytics.
  std::string title;
  Term localizedTitle;
  Term localizedDescription;
  Sprite icon;
  Ref<IAPData> iap;
};

}  // namespace game
