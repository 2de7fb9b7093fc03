#pragma once

#include <map>

#include "platform/faults.h"
#include "platform/services/store_service.h"

namespace platform {

/// Stands in for the device's store. Each purchase asks the player on a sheet that the game draws,
/// marked as a test in which no money is charged. Products bought for good, and purchases that the
/// game has not yet granted, are kept in the preferences, and written there at once.
class LocalStore : public StoreService {
 public:
  /// Shows the sheet for `product`, and answers true when the player confirms.
  using Sheet = std::function<void(const StoreProduct& product, std::function<void(bool)> answer)>;

  explicit LocalStore(const Faults& faults) : faults(faults) {}

  static LocalStore& Get();

  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) override;
  void Stop() override;
  bool IsInitialized() const override { return listener != nullptr; }
  std::optional<StoreProduct> Product(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const std::string& productId) override;
  bool CanRestore() const override { return true; }
  /// Hands over again every product bought for good; consumables are gone once granted.
  void RestoreTransactions(std::function<void(bool result)> onDone) override;

  /// While there is none, every purchase fails.
  Sheet showSheet;

 private:
  /// A purchase that the store has charged for and the game has not yet said it granted. Kept as
  /// "PRODUCT@TRANSACTION"; earlier versions kept only the product.
  struct PendingPurchase {
    static PendingPurchase Of(std::string_view entry);
    std::string Text() const;

    std::string productId;
    std::string transactionId;
  };

  void Charge(const std::string& productId);
  /// Only a pending purchase is forgotten once the game has granted it.
  void Deliver(const PendingPurchase& purchase, bool isPending);
  void Forget(const PendingPurchase& purchase);
  void DeliverPending();
  /// Gives each pending purchase that lacks one its transaction, on the disk.
  void GiveTransactionIds();
  std::vector<std::string> SavedList(std::string_view key) const;
  void SaveList(std::string_view key, const std::vector<std::string>& ids) const;
  bool IsOwned(const std::string& id) const;

  const Faults& faults;
  std::map<std::string, ProductDefinition> products;
  StoreListener* listener = nullptr;
  bool sheetOpen = false;
};

}  // namespace platform
