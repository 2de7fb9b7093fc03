/*
 * Exercises the inventory, the battle pass and the quests as they work together on one player's
 * profile, with no menu on screen. Items go in and out through their assets, and the tests read
 * the result back from the inventory, from its change notices or from the reward lists worked out
 * of it. The quest test also saves and restarts, so what it checks last has been through the
 * store.
 */
#include "framework/assets/asset_collection.h"
#include "framework/assets/scriptable_event.h"
#include "online/battle_pass/battle_pass.h"
#include "online/quests/quest.h"
#include "online/quests/quest_token.h"
#include "support/profile_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using ItemsTest = test::ProfileTest;

std::vector<std::string> Listed(const std::vector<BattleReward>& rewards) {
  std::vector<std::string> texts;
  for (const BattleReward& reward : rewards)
    texts.push_back(fmt::format("{} {}", reward.amount, reward.asset->id));
  return texts;
}

TEST_F(ItemsTest, AnEntryGrowsShrinksAndGoesWithItsLastItem) {
  Inventory inventory;
  std::vector<std::string> changes;
  const Subscription watch =
      inventory.OnInventoryUpdated.Subscribe([&](const std::string&, int from, int to, auto*) {
        changes.push_back(fmt::format("{}>{}", from, to));
      });
  Coins().AddToInventory(inventory, 5);
  Coins().AddToInventory(inventory, 3);
  EXPECT_FALSE(Coins().SubtractFromInventory(inventory, 9));
  EXPECT_TRUE(Coins().SubtractFromInventory(inventory, 8));
  // The refused subtraction of 9 from 8 leaves no entry here: a change is told only when the
  // amount moves.
  EXPECT_THAT(changes, ElementsAre("0>5", "5>8", "8>0"));
  EXPECT_FALSE(inventory.HasItem("coins"));
}

TEST_F(ItemsTest, AMatchPaysByPlaceAndOnlyTheLevelsNotYetClaimed) {
  const GameInfo& info = GameInfo::Instance();
  EXPECT_THAT(Listed(info.GetMatchRewards(Profile(), {8, 8, 120})),
              ElementsAre("38 racingpass01", "6 fame"));

  BattlePass::Current()->AddToInventory(Profile().Inventory, 350);
  EXPECT_THAT(Listed(info.GetMatchRewards(Profile(), {4, 8, 120})),
              ElementsAre("120 racingpass01", "31 fame", "150 coins", "1 avatar_robot"));
  // With level 1 marked as claimed, 100 of the 150 coins and the avatar drop out of the list,
  // while the pay for the place is still there.
  Profile().Inventory.GetItem<BattlePassItemToken>("racingpass01")->ClaimedLevel = 1;
  EXPECT_THAT(Listed(info.GetMatchRewards(Profile(), {1, 8, 120})),
              ElementsAre("192 racingpass01", "50 fame", "50 coins"));
  EXPECT_THAT(Listed(BattlePass::Current()->GetRewards(2, 99)), ElementsAre("1 avatar_alien"));
}

TEST_F(ItemsTest, AQuestCountsItsEventsAcrossARestartUntilItIsReady) {
  const auto fire = [](const char* name) { engine::LoadAsset<ScriptableEvent>(name)->Invoke(); };
  // Looked up at each call, since after the restart the profile holds a token loaded from the
  // store.
  const auto token = [] { return Profile().Inventory.GetItem<QuestToken>("jumps"); };
  AssetCollection::FindAssetByType<Quest>("jumps")->AddToInventory(Profile().Inventory, 5);
  // The crash sets the count back, so it runs 1, 0, 1. Without that reset the quest would be ready
  // before the restart.
  for (const char* event : {"test_events/jump", "test_events/crash", "test_events/jump"})
    fire(event);
  PlayerProfile::Save();

  RestartGame();
  EXPECT_FALSE(token()->IsReady());
  fire("test_events/jump");
  fire("test_events/jump");
  EXPECT_TRUE(token()->IsReady());
  EXPECT_EQ(token()->CurrentProgress(), 2);

  EXPECT_TRUE(Profile().Inventory.Subtract("jumps", 1));
  // The token must let go of its events when it leaves the inventory. Taking 1 is enough, although
  // 5 were added.
  EXPECT_FALSE(engine::LoadAsset<ScriptableEvent>("test_events/jump")->Event.HasSubscribers());
}

}  // namespace
}  // namespace game
