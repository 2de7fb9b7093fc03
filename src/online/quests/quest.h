#pragma once

#include "online/items/item_asset.h"

namespace game {

class PlayerProfile;
class ScriptableEvent;

struct QuestCondition {
  static void Describe(Schema<QuestCondition>& schema);

  Ref<ScriptableEvent> Event;
  int RequiredEventCount = 1;
};

/// A small goal that pays battle-pass experience. A profile holds it as a `QuestToken`.
class Quest : public ItemAsset {
 public:
  static void Describe(Schema<Quest>& schema);

  static std::vector<Ref<Quest>> All();
  /// A quest that the profile does not hold. With few of those left, it may find none.
  static Ref<Quest> GetRandom(const PlayerProfile& profile);
  /// The quests that the profile holds, in its order.
  static std::vector<Ref<Quest>> GetQuests(const PlayerProfile& targetProfile);

  /// Always adds one.
  void AddToInventory(Inventory& inventory, int amount,
                      InventoryUpdateInfo* updateInfo = nullptr) const override;

  std::string header;
  std::string description;
  /// Any one of these completes the quest.
  std::vector<QuestCondition> successConditions;
  /// Any event of these sends it back to the start.
  std::vector<QuestCondition> failConditions;
  std::vector<BattleReward> reward;

 private:
  std::unique_ptr<IItem> CreateToken() const override;
};

}  // namespace game
