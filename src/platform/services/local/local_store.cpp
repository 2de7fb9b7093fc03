#include "platform/services/local/local_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

namespace log = engine::log;

constexpr std::string_view kOwnedKey = "localStoreOwned";
constexpr std::string_view kPendingKey = "localStorePending";

std::string PriceText(const ProductListing& listing) {
  const std::string amount = engine::FormatNumber(listing.price, "0.00");
  return listing.isoCurrencyCode == "USD" ? "$" + amount
                                          : fmt::format("{} {}", amount, listing.isoCurrencyCode);
}

}  // namespace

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
    log::Info("A test purchase of {} went through; no money was charged", id);
    if (products.at(id).kind == ProductKind::NonConsumable) {
      std::vector<std::string> owned = SavedList(kOwnedKey);
      owned.push_back(id);
      SaveList(kOwnedKey, owned);
    }
    // Kept until the game says it has granted it, so that a crash in between loses nothing.
    std::vector<std::string> pending = SavedList(kPendingKey);
    pending.push_back(id);
    SaveList(kPendingKey, pending);
    Deliver(id);
  });
}

void LocalStore::Deliver(const std::string& productId) {
  const Purchase purchase{.productId = productId,
                          .transactionId = fmt::format("local-{}-{}", productId, ++transactions)};
  if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
    ConfirmPendingPurchase(productId);
  }
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  std::vector<std::string> pending = SavedList(kPendingKey);
  const auto found = std::ranges::find(pending, productId);
  if (found == pending.end()) return;
  pending.erase(found);
  SaveList(kPendingKey, pending);
}

void LocalStore::DeliverPending() {
  for (const std::string& id : SavedList(kPendingKey)) {
    if (!listener) return;
    if (products.contains(id)) Deliver(id);
  }
}

void LocalStore::RestoreTransactions(std::function<void(bool result)> onDone) {
  if (!listener) {
    if (onDone) onDone(false);
    return;
  }
  for (const std::string& id : SavedList(kOwnedKey)) {
    if (!listener) break;
    if (products.contains(id)) Deliver(id);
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
