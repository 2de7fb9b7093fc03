#pragma once

#include "online/items/item.h"
#include "online/items/item_asset.h"

namespace game {

class PlayerProfile;

/// A player's place on a battle pass. Its amount is the experience.
class BattlePassItemToken final : public StoredItem<BattlePassItemToken> {
 public:
  static constexpr std::string_view kSerializedType = "BattlePassItemToken";

  static void SavedFields(auto& self, auto field) {
    StoredItem::SavedFields(self, field);
    field("ClaimedLevel", self.ClaimedLevel);
  }

  /// The highest level whose rewards have been granted.
  int ClaimedLevel = 0;
};

struct BattlePassLevel {
  static void Describe(Schema<BattlePassLevel>& schema);

  std::vector<BattleReward> rewards;
};

/// A ladder of levels with rewards. Granting this item grants experience, and level L takes
/// 100 L² of it.
class BattlePass : public ItemAsset {
 public:
  static void Describe(Schema<BattlePass>& schema);

  static Ref<BattlePass> Current();
  static float GetLevel(float experience) { return std::sqrt(std::max(experience, 0.0f)) / 10; }
  static int GetRequiredExperience(int level);

  float GetPlayerExperience(const PlayerProfile& myProfile) const;
  float GetPlayerLevel(const PlayerProfile& myProfile) const;
  int GetPlayerLevelInt(const PlayerProfile& myProfile) const;
  int GetLastClaimedLevel(const PlayerProfile& myProfile) const;

  int LevelCount() const { return static_cast<int>(levels.size()); }
  /// The rewards of the levels above `startLevel` up to `endLevel`, summed per item.
  std::vector<BattleReward> GetRewards(int startLevel, int endLevel) const;
  /// The first level that gives that item, or -1.
  int FindRewardUnlockLevel(std::string_view itemId) const;
  /// Logs how many rewards of each item the levels give, and how much of it in all; for authoring.
  void Analyze() const;

  /// From level 1.
  std::vector<BattlePassLevel> levels;

 private:
  std::unique_ptr<IItem> CreateToken() const override;
};

}  // namespace game
