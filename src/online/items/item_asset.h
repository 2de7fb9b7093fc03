#pragma once

#include <memory>

#include "engine/ui/sprite/sprite.h"
#include "framework/assets/my_asset.h"

namespace game {

class IItem;
class Inventory;
struct InventoryUpdateInfo;

/// A kind of thing that a profile can own.
class ItemAsset : public MyAsset {
 public:
  static void Describe(Schema<ItemAsset>& schema);

  virtual void AddToInventory(Inventory& inventory, int amount,
                              InventoryUpdateInfo* updateInfo = nullptr) const;
  bool SubtractFromInventory(Inventory& inventory, int amount,
                             InventoryUpdateInfo* updateInfo = nullptr) const;
  int Count(const Inventory& targetInventory) const;

  /// How reward screens show it; without one it is granted unseen.
  Template<> rewardItemPrefab;
  std::string menuName;
  engine::Sprite sprite;
  /// Its model in reward cells.
  Template<> itemPrefab;

 protected:
  /// An empty entry of the class that holds this item.
  virtual std::unique_ptr<IItem> CreateToken() const;
  void AddToken(Inventory& inventory, int amount, InventoryUpdateInfo* updateInfo) const;
};

/// The first of `items` with that id, or null.
template <class T>
Ref<T> FindById(const std::vector<Ref<T>>& items, std::string_view id) {
  for (const Ref<T>& item : items) {
    if (item->id == id) return item;
  }
  return {};
}

/// Some amount of an item, as the battle pass, quests and the shop give it.
struct BattleReward {
  static void Describe(Schema<BattleReward>& schema);

  void AddToInventory(Inventory& inventory, InventoryUpdateInfo* updateInfo = nullptr) const {
    asset->AddToInventory(inventory, amount, updateInfo);
  }

  bool operator==(const BattleReward&) const = default;

  Ref<ItemAsset> asset;
  int amount = 1;
};

}  // namespace game
