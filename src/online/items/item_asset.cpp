/*
 * Turns an item definition into inventory entries and back into amounts, with the asset's `id` as
 * the link between the two. Adding goes through `AddToInventory` and `AddToken`, which fills a
 * token from the virtual `CreateToken` and hands it to the inventory.
 */
#include "online/items/item_asset.h"

#include "engine/content/schema.h"
#include "online/items/inventory.h"

namespace game {

void ItemAsset::Describe(Schema<ItemAsset>& schema) {
  schema.Extends<MyAsset>();
  schema.Field("rewardItemPrefab", &ItemAsset::rewardItemPrefab);
  schema.Field("menuName", &ItemAsset::menuName);
  schema.Field("sprite", &ItemAsset::sprite);
  schema.Field("itemPrefab", &ItemAsset::itemPrefab);
}

void ItemAsset::AddToInventory(Inventory& inventory, int amount,
                               InventoryUpdateInfo* updateInfo) const {
  log::Info("Added {} {} to local player inventory", amount, id);
  AddToken(inventory, amount, updateInfo);
}

bool ItemAsset::SubtractFromInventory(Inventory& inventory, int amount,
                                      InventoryUpdateInfo* updateInfo) const {
  return inventory.Subtract(id, amount, updateInfo);
}

int ItemAsset::Count(const Inventory& targetInventory) const { return targetInventory.Count(id); }

// A subclass whose entries hold more than an amount overrides this to give its own class.
std::unique_ptr<IItem> ItemAsset::CreateToken() const { return std::make_unique<ItemToken>(); }

void ItemAsset::AddToken(Inventory& inventory, int amount, InventoryUpdateInfo* updateInfo) const {
  std::unique_ptr<IItem> token = CreateToken();
  // The id must be set before `Add`, which uses it to look for an entry to merge with.
  token->Id = id;
  token->Amount = amount;
  inventory.Add(std::move(token), updateInfo);
}

void BattleReward::Describe(Schema<BattleReward>& schema) {
  // Required, since `BattleReward::AddToInventory` follows `asset` without a null check.
  schema.Required("asset", &BattleReward::asset);
  schema.Field("amount", &BattleReward::amount);
}

}  // namespace game
