/*
 * Turns quest assets into held challenges and back: a random draw picks an asset, adding it stores
 * a QuestToken in the inventory, and GetQuests walks those tokens back to their assets. The asset
 * holds the goals and the pay, while a player's progress lives in the token.
 */
#include "online/quests/quest.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "framework/assets/asset_collection.h"
#include "framework/assets/scriptable_event.h"
#include "online/quests/quest_token.h"

namespace game {

void QuestCondition::Describe(Schema<QuestCondition>& schema) {
  schema.Required("Event", &QuestCondition::Event);
  schema.Field("RequiredEventCount", &QuestCondition::RequiredEventCount);
}

void Quest::Describe(Schema<Quest>& schema) {
  schema.Extends<ItemAsset>();
  schema.Field("header", &Quest::header);
  schema.Field("description", &Quest::description);
  schema.Required("successConditions", &Quest::successConditions);
  schema.Field("failConditions", &Quest::failConditions);
  schema.Field("reward", &Quest::reward);
}

std::vector<Ref<Quest>> Quest::All() { return AssetCollection::FindAssetsByType<Quest>(); }

// Draws as many times as there are quests, and a draw may repeat an earlier one. With ten quests
// of which one is not held, even draws miss it all ten times in about 35 cases out of 100, so
// callers must expect an empty result.
Ref<Quest> Quest::GetRandom(const PlayerProfile& profile) {
  const std::vector<Ref<Quest>> all = All();
  for (size_t attempt = 0; attempt < all.size(); ++attempt) {
    const Ref<Quest> quest = Random::Shared().Pick(all);
    if (quest->Count(profile.Inventory) <= 0) return quest;
  }
  return {};
}

std::vector<Ref<Quest>> Quest::GetQuests(const PlayerProfile& targetProfile) {
  std::vector<Ref<Quest>> quests;
  for (const Ref<QuestToken>& token : targetProfile.Inventory.GetItems<QuestToken>()) {
    if (const Ref<Quest> quest = token->QuestAsset()) {
      log::Info("Player has {}", quest->Name());
      quests.push_back(quest);
    }
  }
  return quests;
}

void Quest::AddToInventory(Inventory& inventory, int, InventoryUpdateInfo* updateInfo) const {
  AddToken(inventory, 1, updateInfo);
}

std::unique_ptr<IItem> Quest::CreateToken() const { return std::make_unique<QuestToken>(); }

}  // namespace game
