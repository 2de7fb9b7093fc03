#include "platform/services/local/local_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "platform/crypto/guid.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

namespace log = engine::log;

constexpr std::string_view kOwnedKey = "localStoreOwned";
constexpr std::string_view kPendingKey = "localStorePending";
/// Parts a pending purchase's product from its transaction. Product ids are reverse domain names.
constexpr char kTransactionSeparator = '@';

std::vector<std::string> Appended(std::vector<std::string> list, std::string entry) {
  list.push_back(std::move(entry));
  return list;
}

/// Unique also across restarts and copies of a data folder, where a count would start again.
std::string NewTransactionId() { return "local-" + Guid::Secure().ToDigits(); }

std::string PriceText(const ProductListing& listing) {
  const std::string amount = engine::FormatNumber(listing.price, "0.00");
  return listing.isoCurrencyCode == "USD" ? "$" + amount
                                          : fmt::format("{} {}", amount, listing.isoCurrencyCode);
}

}  // namespace

LocalStore::PendingPurchase LocalStore::PendingPurchase::Of(std::string_view entry) {
  const size_t separator = entry.rfind(kTransactionSeparator);
  if (separator == std::string_view::npos) return {.productId = std::string(entry)};
  return {.productId = std::string(entry.substr(0, separator)),
          .transactionId = std::string(entry.substr(separator + 1))};
}

std::string LocalStore::PendingPurchase::Text() const {
  return transactionId.empty()
             ? productId
             : fmt::format("{}{}{}", productId, kTransactionSeparator, transactionId);
}

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener& newListener) {
  products.clear();
  for (ProductDefinition& product : catalogue) {
    const std::string id = product.id;
    products.emplace(id, std::move(product));
  }
  listener = &newListener;
  if (faults.store) {
    listener = nullptr;
    return newListener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  }
  listener->OnInitialized();
  DeliverPending();
}

void LocalStore::Stop() { listener = nullptr; }

std::optional<StoreProduct> LocalStore::Product(const std::string& id) const {
  const auto found = products.find(id);
  if (found == products.end()) return std::nullopt;
  const ProductDefinition& definition = found->second;
  const bool owned = IsOwned(id);
  return StoreProduct{.definition = definition,
                      .title = definition.listing.title,
                      .description = definition.listing.description,
                      .price = definition.listing.price,
                      .priceText = PriceText(definition.listing),
                      .isoCurrencyCode = definition.listing.isoCurrencyCode,
                      .availableToPurchase = !owned,
                      .owned = owned};
}

void LocalStore::InitiatePurchase(const std::string& id) {
  const std::optional<StoreProduct> product = Product(id);
  if (!listener) return;
  if (!product) return listener->OnPurchaseFailed(id, PurchaseFailureReason::ProductUnavailable);
  if (product->owned) {
    return listener->OnPurchaseFailed(id, PurchaseFailureReason::DuplicateTransaction);
  }
  if (sheetOpen || !SavedList(kPendingKey).empty()) {
    return listener->OnPurchaseFailed(id, PurchaseFailureReason::ExistingPurchasePending);
  }
  if (!showSheet)
    return listener->OnPurchaseFailed(id, PurchaseFailureReason::PurchasingUnavailable);
  sheetOpen = true;
  showSheet(*product, [this, id](bool confirmed) {
    sheetOpen = false;
    if (!listener) return;
    if (!confirmed) return listener->OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled);
    if (faults.store) return listener->OnPurchaseFailed(id, PurchaseFailureReason::PaymentDeclined);
    Charge(id);
  });
}

// The charge is on the disk before the game hears of it, as a real store's would be: the game may
// be killed while it grants the purchase, and the purchase is then handed over again.
void LocalStore::Charge(const std::string& productId) {
  const std::vector<std::string> owned = SavedList(kOwnedKey);
  const std::vector<std::string> pending = SavedList(kPendingKey);
  const PendingPurchase purchase{.productId = productId, .transactionId = NewTransactionId()};
  if (products.at(productId).kind == ProductKind::NonConsumable) {
    SaveList(kOwnedKey, Appended(owned, productId));
  }
  SaveList(kPendingKey, Appended(pending, purchase.Text()));
  if (!Preferences::Get().Save()) {
    SaveList(kOwnedKey, owned);
    SaveList(kPendingKey, pending);
    return listener->OnPurchaseFailed(productId, PurchaseFailureReason::Unknown);
  }
  log::Info("A test purchase of {} went through; no money was charged", productId);
  Deliver(purchase, /*isPending=*/true);
}

void LocalStore::Deliver(const PendingPurchase& pending, bool isPending) {
  const Purchase purchase{.productId = pending.productId, .transactionId = pending.transactionId};
  if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete && isPending) {
    Forget(pending);
  }
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  for (const std::string& entry : SavedList(kPendingKey)) {
    const PendingPurchase pending = PendingPurchase::Of(entry);
    if (pending.productId == productId) return Forget(pending);
  }
}

void LocalStore::Forget(const PendingPurchase& purchase) {
  std::vector<std::string> pending = SavedList(kPendingKey);
  const auto found = std::ranges::find(pending, purchase.Text());
  if (found == pending.end()) return;
  pending.erase(found);
  SaveList(kPendingKey, pending);
}

void LocalStore::DeliverPending() {
  GiveTransactionIds();
  for (const std::string& entry : SavedList(kPendingKey)) {
    const PendingPurchase pending = PendingPurchase::Of(entry);
    if (!listener) return;
    // One without its transaction on the disk waits for a start that can write it.
    if (pending.transactionId.empty() || !products.contains(pending.productId)) continue;
    Deliver(pending, /*isPending=*/true);
  }
}

// Purchases kept by earlier versions name only their product. Each gets its transaction on the disk
// before it is handed over, so that a second hand-over is known as such.
void LocalStore::GiveTransactionIds() {
  const std::vector<std::string> before = SavedList(kPendingKey);
  std::vector<std::string> pending = before;
  bool changed = false;
  for (std::string& entry : pending) {
    PendingPurchase purchase = PendingPurchase::Of(entry);
    if (!purchase.transactionId.empty()) continue;
    purchase.transactionId = NewTransactionId();
    entry = purchase.Text();
    changed = true;
  }
  if (!changed) return;
  SaveList(kPendingKey, pending);
  if (Preferences::Get().Save()) return;
  SaveList(kPendingKey, before);
  log::Error("Purchases kept by an earlier version wait for the next start.");
}

void LocalStore::RestoreTransactions(std::function<void(bool result)> onDone) {
  if (!listener) {
    if (onDone) onDone(false);
    return;
  }
  for (const std::string& id : SavedList(kOwnedKey)) {
    if (!listener) break;
    if (products.contains(id)) {
      Deliver({.productId = id, .transactionId = NewTransactionId()}, /*isPending=*/false);
    }
  }
  if (onDone) onDone(listener != nullptr);
}

bool LocalStore::IsOwned(const std::string& id) const {
  const std::vector<std::string> owned = SavedList(kOwnedKey);
  return std::ranges::find(owned, id) != owned.end();
}

// Product ids hold no commas.
std::vector<std::string> LocalStore::SavedList(std::string_view key) const {
  std::vector<std::string> ids;
  const std::string text = Preferences::Get().GetString(key);
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    if (end > start) ids.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}

void LocalStore::SaveList(std::string_view key, const std::vector<std::string>& ids) const {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  Preferences::Get().SetString(key, text);
}

}  // namespace platform
