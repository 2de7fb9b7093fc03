#pragma once

#include "framework/engine_names.h"
#include "platform/services/store_service.h"
#include "services/shop/iap_product.h"

namespace game {

/// One product of the shop, as the store screen shows it and the store lists it.
class IAPData : public Asset {
 public:
  static void Describe(Schema<IAPData>& schema);

  /// Every product's design, from the assets "store".
  static const std::vector<Ref<IAPData>>& All();
  static Ref<IAPData> Of(IAPProduct product);

  /// The store's id of it.
  std::string Id() const;
  platform::ProductDefinition Definition() const;

  IAPProduct product = IAPProduct::iapGems1;
  Sprite icon;
  /// Its name on the store's own pages, as the store screen's row shows it too. A row bound to
  /// the title shows it in place of its own.
  std::string title;
  platform::ProductKind kind = platform::ProductKind::Consumable;
  /// What the store's pages say of it.
  std::string storeDescription;
  double price = 0;
};

}  // namespace game
