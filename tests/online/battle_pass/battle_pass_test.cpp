/*
 * Checks how experience turns into levels and how each level's rewards are paid once. Experience
 * lies in the inventory, next to the last level claimed, and two screens work on both: the reward
 * view adds experience and pays at once, while the progress bar pays when its popup closes. The
 * claimed level is what keeps one screen from paying again what the other has paid. It matters
 * whether a test grants experience before or after it spawns the screens, as the bar shows the two
 * cases differently.
 */
#include "online/battle_pass/battle_pass.h"

#include "online/battle_pass/battle_pass_progress_view.h"
#include "online/battle_pass/battle_pass_reward.h"
#include "online/battle_pass/reward_popup.h"
#include "online/rewards/reward_view.h"
#include "support/profile_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A canvas with the screens of the battle pass: its bar and popups, and the reward view.
class BattlePassTest : public test::ProfileTest {
 protected:
  // Looked up at each call, so that it still holds after RestartGame.
  static BattlePass& Pass() { return *BattlePass::Current(); }
  static int Claimed() { return Pass().GetLastClaimedLevel(Profile()); }
  static int CoinsHeld() { return Profile().Inventory.Count("coins"); }

  // Adds experience only. The levels it reaches stay unclaimed until a screen pays them.
  void GrantExperience(int amount) { Pass().AddToInventory(Profile().Inventory, amount); }

  void SpawnScreens() {
    const Ref<SceneObject> canvas = Spawn(R"({"name": "Canvas", "canvas": 0, "children": [
      {"template": "online/rewards/reward_view"},
      {"template": "online/pass/reward_popup"},
      {"template": "online/pass/progress_bar", "with": {"rewardPopup": "#RewardPopup"}}]})");
    // The game goes on to the city meanwhile.
    canvas->MakePersistent();
    // Include finds the popup and the view even while they are switched off.
    popup = canvas->GetComponentInChildren<RewardPopup>(engine::Inactive::Include);
    view = canvas->GetComponentInChildren<RewardView>(engine::Inactive::Include);

    // After these frames the bar is up. Experience granted later fills it level by level, while
    // experience granted before comes in one popup.
    RunFrames(2);
  }

  /// Closes each level-up popup as it comes, and counts them. `shown` gets the labels of the
  /// rewards on each.
  int CloseLevelUps(std::vector<std::vector<std::string>>* shown = nullptr) {
    int popups = 0;
    // Looks twice a second for the full ten seconds instead of stopping when none is open, so that
    // a popup too many is counted as well.
    for (double waited = 0; waited < 10; waited += 0.5) {
      RunFor(0.5);
      if (!popup->IsOpen()) continue;
      ++popups;
      if (shown) shown->push_back(Labels(popup->Object()));
      popup->Close();
    }
    return popups;
  }

  static std::vector<std::string> Labels(SceneObject& root) {
    std::vector<std::string> labels;
    for (const Ref<BattlePassReward>& cell : root.GetComponentsInChildren<BattlePassReward>()) {
      labels.push_back(BattlePassReward::Label(cell->reward()));
    }
    return labels;
  }

  static std::vector<std::string> Listed(const std::vector<BattleReward>& rewards) {
    std::vector<std::string> texts;
    for (const BattleReward& reward : rewards)
      texts.push_back(fmt::format("{} {}", reward.amount, reward.asset->id));
    return texts;
  }

  Ref<RewardPopup> popup;
  Ref<RewardView> view;
};

TEST_F(BattlePassTest, LevelsFollowTheSquareRootAndRangesOfLevelsAreClamped) {
  // The level is the square root of a hundredth of the experience: 400 gives 2, and 99 gives
  // 0.995, just short of the first level.
  for (const auto& [experience, level] : std::vector<std::pair<float, float>>{
           {0, 0}, {99, 0.995f}, {100, 1}, {400, 2}, {10'000, 10}}) {
    EXPECT_NEAR(BattlePass::GetLevel(experience), level, 1e-3) << experience;
  }
  // The way back is 100 times the level squared, so level 2 needs 400. Levels below zero count as
  // zero.
  EXPECT_EQ(BattlePass::GetRequiredExperience(-3), 0);
  EXPECT_EQ(BattlePass::GetRequiredExperience(2), 400);

  // The range leaves out its first level and takes in its last. Levels 1 and 2 give 100 and 50
  // coins, which come as one entry of 150.
  EXPECT_THAT(Listed(Pass().GetRewards(0, 2)), ElementsAre("150 coins", "1 avatar_robot"));
  EXPECT_THAT(Listed(Pass().GetRewards(-4, 1)), ElementsAre("100 coins", "1 avatar_robot"));
  // A range that is empty or runs backwards gives nothing.
  EXPECT_TRUE(Pass().GetRewards(5, 5).empty());
  EXPECT_TRUE(Pass().GetRewards(7, 3).empty());
  EXPECT_EQ(Pass().FindRewardUnlockLevel("avatar_alien"), 3);
  // -1 stands for an item that no level gives.
  EXPECT_EQ(Pass().FindRewardUnlockLevel("stinger"), -1);
}

TEST_F(BattlePassTest, TheRewardViewGrantsExperienceAndEachLevelCrossedOnceAndSaves) {
  SpawnScreens();
  GrantExperience(50);
  // 50 + 300 = 350 experience is level 1.87, so only level 1 is crossed. It brings 100 coins and
  // the avatar, which with the experience make three cells.
  view->AddXP(Profile(), 300);
  RunFor(1.5);
  EXPECT_EQ(engine::FindObject("Rewards")->ChildCount(), 3) << "experience, coins and the avatar";
  EXPECT_EQ(Claimed(), 1);
  // The bar is on the same canvas; 200 coins here would mean that both screens had paid level 1.
  EXPECT_EQ(CoinsHeld(), 100);
  view->Close();
  RunFor(0.5);
  EXPECT_EQ(engine::FindObject("Rewards", engine::Inactive::Include)->ChildCount(), 0);

  // Level 1 is claimed by now, so opening the view again neither lists it nor pays it.
  view->AddXP(Profile(), 0);
  RunFor(0.5);
  EXPECT_EQ(engine::FindObject("Rewards")->ChildCount(), 0);
  // The values below are read back from what was saved.
  RestartGame();
  EXPECT_EQ(Pass().GetPlayerExperience(Profile()), 350);
  EXPECT_EQ(Claimed(), 1);
  EXPECT_EQ(CoinsHeld(), 100);
  EXPECT_TRUE(Profile().Inventory.HasItem("avatar_robot"));
}

TEST_F(BattlePassTest, TheBarFillsLevelByLevelAndGrantsEachLevelOnceItsPopupCloses) {
  SpawnScreens();
  GrantExperience(1'000);
  // 1,000 experience is level 3.16, so levels 1, 2 and 3 each bring a popup.
  EXPECT_EQ(CloseLevelUps(), 3);
  EXPECT_EQ(Claimed(), 3);
  EXPECT_EQ(CoinsHeld(), 150);
  EXPECT_TRUE(Profile().Inventory.HasItem("avatar_alien"));
  EXPECT_EQ(engine::FindComponent<BattlePassProgressView>()->animatedProgress(), 1'000);
}

TEST_F(BattlePassTest, LevelsReachedWhileTheBarWasAwayComeInOnePopupThatShowsAndPaysThemAll) {
  std::vector<std::string> promised;
  for (const BattleReward& reward : Pass().GetRewards(0, 3)) {
    promised.push_back(BattlePassReward::Label(reward));
  }
  // With a single reward, one popup for all levels would look the same as one for the last level
  // alone.
  ASSERT_GT(promised.size(), 1);
  GrantExperience(1'000);
  SpawnScreens();
  std::vector<std::vector<std::string>> shown;
  EXPECT_EQ(CloseLevelUps(&shown), 1);
  // One popup, with every promised reward in the order that GetRewards lists them.
  EXPECT_THAT(shown, ElementsAre(promised));
  EXPECT_EQ(Claimed(), 3);
  EXPECT_EQ(CoinsHeld(), 150);
  EXPECT_TRUE(Profile().Inventory.HasItem("avatar_robot"));
  EXPECT_TRUE(Profile().Inventory.HasItem("avatar_alien"));

  // The popup is the shop's too, which shows one reward alone.
  popup->reward->SetReward(Pass().GetRewards(0, 1).front());
  // The popup listed several rewards a moment ago; none of those cells may still show beside the
  // single one.
  popup->Open();
  RunFor(0.5);
  EXPECT_EQ(Labels(popup->Object()).size(), 1);
}

TEST_F(BattlePassTest, TheBarShowsWhatWasEarnedWhileItWasSwitchedOff) {
  // The online menu waits, switched off, under a match started from it, whose result screen
  // grants the experience and claims the level.
  SpawnScreens();
  const Ref<BattlePassProgressView> bar = engine::FindComponent<BattlePassProgressView>();
  bar->Object().SetActive(false);
  GrantExperience(240);
  // Stands in for the result screen: 240 experience is level 1.55, so level 1 is the one to claim.
  // It is written straight into the token, without paying anything.
  Profile().Inventory.GetItem<BattlePassItemToken>("racingpass01")->ClaimedLevel = 1;
  RunFrames(1);
  bar->Object().SetActive(true);
  RunFrames(1);
  // One frame after its return the bar already stands at the full 240.
  EXPECT_EQ(bar->animatedProgress(), 240);
  EXPECT_EQ(CloseLevelUps(), 0) << "the level was paid by the result screen";
}

TEST_F(BattlePassTest, TheBarNeverLowersTheLevelClaimedNorPaysItAgain) {
  GrantExperience(150);
  // The claimed level is ahead of the experience, as 150 is only level 1.22. A bar that simply
  // stored the level it reached would put 1 here, and levels 2 and 3 could be paid a second time.
  Profile().Inventory.GetItem<BattlePassItemToken>("racingpass01")->ClaimedLevel = 3;
  SpawnScreens();
  EXPECT_EQ(CloseLevelUps(), 0);
  EXPECT_EQ(Claimed(), 3);
  EXPECT_EQ(CoinsHeld(), 0);
}

}  // namespace
}  // namespace game
