#pragma once

#include "framework/controller.h"
#include "platform/services/store_service.h"
#include "services/shop/iap_product.h"

namespace game {

class CarCustomizationAsset;
class CarData;
class OfferData;

/// The in-app shop: it starts the store with the catalogue, starts purchases, and grants what the
/// store says was bought. See docs/shop.md.
class IAPController : public Controller, public platform::StoreListener {
 public:
  static void Describe(Schema<IAPController>& schema);

  void OnCreate() override;
  void OnDestroy() override;
  void Initialize() override;

  static std::string ProductId(IAPProduct product);
  /// Null for an id of none of the twelve.
  static std::optional<IAPProduct> ProductOf(std::string_view id);

  void InitializePurchasing();
  static bool IsInitialized();
  void BuyProductID(const std::string& productId);
  void BuyConsumable(const std::string& productId) { BuyProductID(productId); }
  void RestorePurchases();
  /// What the store says of it; nothing when the store is not there or does not sell it.
  static std::optional<platform::StoreProduct> Product(const std::string& productId);

  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId,
                        platform::PurchaseFailureReason reason) override;

  static inline Ref<IAPController> instance;
  static inline Event<> OnIAPSale;

 private:
  static bool WasGranted(std::string_view transactionId);
  static void RecordGranted(std::string_view transactionId);
  void Grant(IAPProduct product);
  void GrantManager(IAPProduct product);
  void ShowManagerPopup(IAPProduct product);
  void GrantLaunchOffer();
  Routine SendAnalytics(std::string productId);

  std::vector<Ref<OfferData>> specialOffers;
  Ref<CarData> launchOfferCar;
  /// The look that the launch reward gives.
  Ref<CarCustomizationAsset> launchReward;
  bool storeStarted = false;
};

}  // namespace game
