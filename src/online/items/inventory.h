#pragma once

#include <memory>

#include "online/items/item.h"

namespace game {

struct InventoryUpdateInfo;

/// All that a profile owns, with one entry per item.
class Inventory {
 public:
  /// Where there is an entry of that id already, only its amount grows.
  void Add(std::unique_ptr<IItem> item, InventoryUpdateInfo* updateInfo = nullptr);
  /// False, and no change, when there is too little. An entry that runs out is removed.
  bool Subtract(std::string_view itemId, int itemAmount, InventoryUpdateInfo* updateInfo = nullptr);

  int Count(std::string_view id) const;
  bool HasItem(std::string_view itemId) const { return bool(GetItem(itemId)); }

  template <class T = IItem>
  Ref<T> GetItem(std::string_view itemId) const {
    for (const Ref<T>& item : GetItems<T>()) {
      if (item->Id == itemId) return item;
    }
    return {};
  }

  template <class T = IItem>
  std::vector<Ref<T>> GetItems() const {
    std::vector<Ref<T>> items;
    for (const std::unique_ptr<IItem>& entry : entries) {
      if (T* item = dynamic_cast<T*>(entry.get())) items.emplace_back(item);
    }
    return items;
  }

  template <class T>
  int Count() const {
    return static_cast<int>(GetItems<T>().size());
  }

  /// Wakes the entries that were loaded.
  void Init();
  std::string Report() const;

  Json ToJson() const;
  /// An entry that cannot be rebuilt is dropped with an error in the log.
  void Load(const Json& stored);

  Event<const std::string& /*id*/, int /*oldAmount*/, int /*newAmount*/, InventoryUpdateInfo*>
      OnInventoryUpdated;

 private:
  std::vector<std::unique_ptr<IItem>> entries;
};

}  // namespace game
