/*
 * Works out a player's standing on a battle pass from the inventory, and the rewards that go with
 * it from the list of levels. The inventory entry under the pass's own id holds both numbers: its
 * amount is the experience, and as a token it keeps the last claimed level. Levels count from 1
 * but the list from 0, so level L is at index L - 1.
 */
#include "online/battle_pass/battle_pass.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "framework/assets/asset_collection.h"

namespace game {
namespace {

constexpr std::string_view kCurrentPassId = "racingpass01";

}  // namespace

void BattlePassLevel::Describe(Schema<BattlePassLevel>& schema) {
  schema.Required("rewards", &BattlePassLevel::rewards);
}

void BattlePass::Describe(Schema<BattlePass>& schema) {
  schema.Extends<ItemAsset>();
  schema.Required("levels", &BattlePass::levels);
}

Ref<BattlePass> BattlePass::Current() {
  return AssetCollection::FindAssetByType<BattlePass>(kCurrentPassId);
}

std::unique_ptr<IItem> BattlePass::CreateToken() const {
  return std::make_unique<BattlePassItemToken>();
}

// The total from zero, not the step from the level before, and the inverse of `GetLevel`: level 3
// takes 900, and sqrt(900) / 10 = 3.
int BattlePass::GetRequiredExperience(int level) { return level > 0 ? 100 * level * level : 0; }

float BattlePass::GetPlayerExperience(const PlayerProfile& myProfile) const {
  const Ref<IItem> entry = myProfile.Inventory.GetItem(id);
  return entry ? static_cast<float>(entry->Amount) : 0;
}

float BattlePass::GetPlayerLevel(const PlayerProfile& myProfile) const {
  return GetLevel(GetPlayerExperience(myProfile));
}

int BattlePass::GetPlayerLevelInt(const PlayerProfile& myProfile) const {
  // Drops the progress within the level: 1000 experience gives 3.16, which is level 3.
  return static_cast<int>(GetPlayerLevel(myProfile));
}

int BattlePass::GetLastClaimedLevel(const PlayerProfile& myProfile) const {
  const Ref<BattlePassItemToken> token = myProfile.Inventory.GetItem<BattlePassItemToken>(id);
  return token ? token->ClaimedLevel : 0;
}

std::vector<BattleReward> BattlePass::GetRewards(int startLevel, int endLevel) const {
  std::vector<BattleReward> merged;
  // From 2 to 4 this visits indices 2 and 3, which are levels 3 and 4. Bounds outside the list are
  // cut off, so a range past the last level gives nothing.
  for (int index = std::max(startLevel, 0); index < std::min(endLevel, LevelCount()); ++index) {
    for (const BattleReward& reward : levels[index].rewards) {
      // Rewards of the same asset merge into the first one found, which keeps the order of first
      // appearance.
      const auto same = std::ranges::find(merged, reward.asset, &BattleReward::asset);
      if (same == merged.end()) {
        merged.push_back(reward);
      } else {
        same->amount += reward.amount;
      }
    }
  }
  return merged;
}

int BattlePass::FindRewardUnlockLevel(std::string_view itemId) const {
  for (int index = 0; index < LevelCount(); ++index) {
    for (const BattleReward& reward : levels[index].rewards) {
      if (reward.asset->id == itemId) return index + 1;
    }
  }
  return -1;
}

void BattlePass::Analyze() const {
  struct Tally {
    std::string key;
    int count = 0;
    int amount = 0;
  };
  std::vector<Tally> tallies;
  for (const BattlePassLevel& level : levels) {
    for (const BattleReward& reward : level.rewards) {
      // Assets with "Avatar" in their name are counted together under one key.
      const std::string key = reward.asset->Name().find("Avatar") != std::string_view::npos
                                  ? "Avatar"
                                  : std::string(reward.asset->Name());
      auto tally = std::ranges::find(tallies, key, &Tally::key);
      if (tally == tallies.end()) tally = tallies.insert(tallies.end(), {key});
      ++tally->count;
      tally->amount += reward.amount;
    }
  }
  log::Info("BattlePass reward counts");
  for (const Tally& tally : tallies) log::Info("  {}: {}", tally.key, tally.count);
  log::Info("BattlePass reward amounts");
  for (const Tally& tally : tallies) log::Info("  {}: {}", tally.key, tally.amount);
}

}  // namespace game
