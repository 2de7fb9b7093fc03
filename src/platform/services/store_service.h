#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A consumable can be bought again and again; the rest are owned for good.
enum class ProductKind { Consumable, NonConsumable };

/// How a product is shown on the store's own pages. A real store takes it from its console; the
/// stand-in from the catalogue.
struct ProductListing {
  std::string title;
  std::string description;
  double price = 0;
  std::string isoCurrencyCode = "USD";
};

/// What the store is told to sell.
struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  ProductListing listing;
};

/// What the store says about a product, in the player's language and money.
struct StoreProduct {
  ProductDefinition definition;
  std::string title;
  std::string description;
  double price = 0;
  std::string priceText;
  std::string isoCurrencyCode;
  bool availableToPurchase = false;
  bool owned = false;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct Purchase {
  std::string productId;
  std::string transactionId;
};

/// Whether the game has granted a purchase. The store hands a pending one over again later.
enum class PurchaseProcessingResult { Complete, Pending };

/// The calls of the store to the game. They come on the main thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The device's store of in-app products.
class StoreService {
 public:
  static StoreService& Get();
  virtual ~StoreService() = default;

  /// The listener must outlive the store's use of it, or be replaced by `Initialize` again.
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) = 0;
  /// Forgets the listener.
  virtual void Stop() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
  /// The outcome comes to the listener.
  virtual void InitiatePurchase(const std::string& id) = 0;
  /// Hands over a purchase that was answered Pending.
  virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
  /// False where the store has no way to restore purchases.
  virtual bool CanRestore() const = 0;
  /// Restored purchases come through `ProcessPurchase`; `onDone` says whether the store answered.
  virtual void RestoreTransactions(std::function<void(bool result)> onDone) = 0;
};

}  // namespace platform
