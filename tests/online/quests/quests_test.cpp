/*
 * Covers the life of a challenge: how free slots are filled from a daily allowance, how stored
 * tokens are mended on loading, how events move the progress, and how a finished one is turned
 * into experience. The first tests work on the profile and the tokens alone. The last two build
 * the quest screen and the reward view and press the real button, then look at the inventory and
 * at the stored profile.
 */
#include "framework/assets/asset_collection.h"
#include "framework/assets/scriptable_event.h"
#include "framework/util/encryption_helper.h"
#include "online/battle_pass/battle_pass.h"
#include "online/quests/daily_quest.h"
#include "online/quests/quest.h"
#include "online/quests/quest_screen.h"
#include "online/quests/quest_token.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/profile_test.h"

namespace game {
namespace {

using QuestsTest = test::ProfileTest;

int Held() { return PlayerProfile::local().Inventory.Count<QuestToken>(); }

void HoldQuests(int count) {
  for (int i = 0; i < count; ++i) {
    // Each quest goes into the inventory before the next is drawn, so GetRandom sees what the
    // profile already holds.
    Quest::GetRandom(PlayerProfile::local())->AddToInventory(PlayerProfile::local().Inventory, 1);
  }
}

TEST_F(QuestsTest, FreeSlotsAreFilledFromAnAllowanceOfThreeADay) {
  struct Case {
    int held;
    int available;
    int daysSinceTopUp;
    int heldAfter;
    int availableAfter;
    int freeAfter;
  };
  for (const Case& c : std::vector<Case>{
           {1, 3, 1, 3, 1, 1},  // a new day: two slots filled, one left in hand
           {2, 0, 0, 2, 0, 0},  // nothing left today
           {3, 0, 1, 3, 3, 3},  // all slots full: the day's allowance waits
           {0, 0, 2, 3, 0, 0},  // two days give three, not six
       }) {
    // The cases share one profile, so tokens left from the case before would fill slots in the
    // next.
    PlayerProfile::Reset(PlayerProfile::local());
    HoldQuests(c.held);
    Profile().availableQuests = c.available;
    Profile().LastQuestCollect =
        DailyQuest::DateNow().Date() - TimeSpan::FromDays(c.daysSinceTopUp);
    // No case expects -1, so a refresh that failed to set the number would be noticed.
    int free = -1;
    // In the first case the allowance is back at 3, two quests go into the free slots, and 3 - 2 =
    // 1 is left. In the third no slot is free, so all 3 stay.
    QuestScreen::RefreshQuests(Profile(), free);
    EXPECT_EQ(Held(), c.heldAfter) << c.held << " held";
    EXPECT_EQ(Profile().availableQuests, c.availableAfter) << c.held << " held";
    EXPECT_EQ(free, c.freeAfter) << c.held << " held";
    // The date moves to today even when no quest was added, or the same day would top up the
    // allowance again at the next refresh.
    EXPECT_EQ(Profile().LastQuestCollect, DailyQuest::DateNow().Date());
  }
}

TEST_F(QuestsTest, AStoredQuestTheGameLacksIsDroppedAndItsCountersFitTheQuest) {
  Json stored = Profile().ToJson();
  Json& entries = *stored.Find("Inventory")->Find("entries");
  entries.Push(Json::Parse(
      R"({"SerializedType": "QuestToken", "Id": "gone", "Amount": 1, "progress": [4]})"));
  entries.Push(Json::Parse(
      R"({"SerializedType": "QuestToken", "Id": "jumps", "Amount": 1, "progress": [1, 7, 7]})"));
  entries.Push(Json::Parse(
      R"({"SerializedType": "QuestToken", "Id": "quest_gift", "Amount": 1, "progress": []})"));
  const std::shared_ptr<PlayerProfile> loaded = PlayerProfile::FromJson(stored);
  EXPECT_FALSE(loaded->Inventory.HasItem("gone"));
  // The quest has one counter, so of the stored 1, 7, 7 only the first is kept. The empty list
  // below is filled up with a 0 in the same way.
  EXPECT_EQ(loaded->Inventory.GetItem<QuestToken>("jumps")->progress, std::vector<int>{1});
  EXPECT_EQ(loaded->Inventory.GetItem<QuestToken>("quest_gift")->progress, std::vector<int>{0});
  // Only the unknown quest is reported. Counters of the wrong length are put right without an
  // error.
  EXPECT_THAT(TakeEngineErrors(), testing::ElementsAre("Cannot find quest reference."));
}

TEST_F(QuestsTest, AFailResetsEvenAReadyQuestAndAReadyOneCountsNoFurther) {
  const auto fire = [](const char* name) { engine::LoadAsset<ScriptableEvent>(name)->Invoke(); };
  AssetCollection::FindAssetByType<Quest>("jumps")->AddToInventory(Profile().Inventory, 1);
  const Ref<QuestToken> token = Profile().Inventory.GetItem<QuestToken>("jumps");
  for (int i = 0; i < 4; ++i) fire("test_events/jump");
  // Four jumps leave 2, as counting stops when the quest is ready. The crash still gets through
  // and takes it back to 0.
  EXPECT_EQ(token->CurrentProgress(), 2);
  EXPECT_TRUE(token->IsReady());
  fire("test_events/crash");
  EXPECT_EQ(token->CurrentProgress(), 0);
  EXPECT_FALSE(token->IsReady());
}

/// Holds the daily gift's challenge alone, completes it and cashes it in by its button.
void CashInTheGift(test::ProfileTest& test, int allowance) {
  PlayerProfile::Reset(PlayerProfile::local());
  PlayerProfile::local().availableQuests = allowance;
  // Dated today, so no top-up comes in and the allowance stays exactly as the caller gave it.
  PlayerProfile::local().LastQuestCollect = DailyQuest::DateNow().Date();
  AssetCollection::FindAssetByType<Quest>("quest_gift")
      ->AddToInventory(PlayerProfile::local().Inventory, 1);
  // The reward view comes first among the children, and the quest screen is given it by name.
  test.Spawn(R"({"name": "Canvas", "canvas": 0, "children": [
    {"template": "online/rewards/reward_view"},
    {"template": "online/quests/quest_screen", "with": {"rewardView": "#RewardView"}}]})")
      ->MakePersistent();
  test.RunFrames(2);
  engine::FindComponent<QuestScreen>()->Open();
  engine::LoadAsset<ScriptableEvent>("online/quest_events/gift_claimed")->Invoke();
  // Opened a second time so that it draws the quest as completed, with the button that is tapped
  // next.
  engine::FindComponent<QuestScreen>()->Open();
  test.RunFor(1);
  test.Tap(test::Label("Claim"));
  test.RunFor(1.5);
}

TEST_F(QuestsTest, ACompletedChallengeIsCashedInForItsExperienceAndItsSlotRefilled) {
  CashInTheGift(*this, 1);
  EXPECT_EQ(BattlePass::Current()->GetPlayerExperience(Profile()), 100);
  EXPECT_FALSE(Profile().Inventory.HasItem("quest_gift"));
  EXPECT_EQ(Held(), 1) << "the day's last allowance fills the slot";
  EXPECT_EQ(Profile().availableQuests, 0);
}

TEST_F(QuestsTest, ACashedChallengeIsGoneFromTheStoreWithItsExperience) {
  // With no allowance left, no new challenge comes to save the profile after the cashing.
  platform::Settings::Get().SetKey("profilePassPhrase", "test");
  CashInTheGift(*this, 0);
  const std::optional<std::string> stored =
      EncryptionHelper::Decrypt(platform::Preferences::Get().GetString(Profile().PlayerId), "test");
  ASSERT_TRUE(stored);
  // The pass holds the experience, so finding it with the quest gone shows that both changes were
  // stored together. A quest still in the store could be cashed in again after a restart.
  EXPECT_THAT(*stored, testing::HasSubstr("racingpass01"));
  EXPECT_THAT(*stored, testing::Not(testing::HasSubstr("quest_gift")));
}

}  // namespace
}  // namespace game
