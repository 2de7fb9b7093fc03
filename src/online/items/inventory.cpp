/*
 * Owns a profile's entries and hands out `Ref`s to them. `Add` and `Subtract` change the amounts
 * and then raise `OnInventoryUpdated` with the old and new values. `Load` rebuilds the entries
 * without waking them, which is left to a later `Init`.
 */
#include "online/items/inventory.h"

#include "online/items/item_converter.h"

namespace game {
namespace {

constexpr std::string_view kEntries = "entries";

}  // namespace

void Inventory::Add(std::unique_ptr<IItem> item, InventoryUpdateInfo* updateInfo) {
  // Copied now, because `item` may be moved away before the event needs the id.
  const std::string id = item->Id;
  Ref<IItem> entry = GetItem(id);
  const int oldAmount = entry ? entry->Amount : 0;
  if (entry) {
    // With 30 held and 20 added, listeners get 30 and 50. The passed item is discarded without
    // ever being woken.
    entry->Amount += item->Amount;
  } else {
    entry = *entries.emplace_back(std::move(item));
    entry->OnAwake();
  }
  OnInventoryUpdated.Raise(id, oldAmount, entry->Amount, updateInfo);
}

bool Inventory::Subtract(std::string_view itemId, int itemAmount, InventoryUpdateInfo* updateInfo) {
  const Ref<IItem> entry = GetItem(itemId);
  if (!entry || entry->Amount < itemAmount) return false;
  entry->Amount -= itemAmount;
  // An entry that has dropped to 0 is still in the list here, so `HasItem` stays true for
  // listeners.
  OnInventoryUpdated.Raise(std::string(itemId), entry->Amount + itemAmount, entry->Amount,
                           updateInfo);

  // A listener may have changed the inventory.
  if (!entry || entry->Amount >= 1) return true;
  const auto place = std::ranges::find(entries, entry.Get(), &std::unique_ptr<IItem>::get);
  // Taken out of the list first, so that `OnDestroy` runs when the inventory no longer holds the
  // entry but the object still lives.
  const std::unique_ptr<IItem> removed = std::move(*place);
  entries.erase(place);
  removed->OnDestroy();
  return true;
}

// Adds up entries that share an id: `Add` merges them, but `Load` keeps them as stored.
int Inventory::Count(std::string_view id) const {
  int count = 0;
  for (const std::unique_ptr<IItem>& entry : entries) {
    if (entry->Id == id) count += entry->Amount;
  }
  return count;
}

void Inventory::Init() {
  // Walks a copy of the list, so `OnAwake` may change the inventory; an entry removed meanwhile is
  // a null `Ref`.
  for (const Ref<IItem>& entry : GetItems()) {
    if (entry) entry->OnAwake();
  }
}

std::string Inventory::Report() const {
  std::string report = "Inventory contains: \n";
  for (const std::unique_ptr<IItem>& entry : entries) {
    report += fmt::format("{}: {}, {}\n", entry->SerializedType(), entry->Id, entry->Amount);
  }
  return report;
}

Json Inventory::ToJson() const {
  Json list = Json::Array();
  for (const std::unique_ptr<IItem>& entry : entries) list.Push(entry->ToJson());
  return Json::Object({{std::string(kEntries), std::move(list)}});
}

void Inventory::Load(const Json& stored) {
  // Old entries go without `OnDestroy` or an event.
  entries.clear();
  if (!stored[kEntries].IsArray()) {
    // Null counts as nothing saved yet and gives an empty inventory without an error.
    if (!stored.IsNull()) log::Error("The saved inventory has no list of entries.");
    return;
  }
  for (const Json& element : stored[kEntries].AsArray()) {
    if (auto entry = ItemConverter::ReadJson(element)) entries.push_back(std::move(entry));
  }
}

}  // namespace game
