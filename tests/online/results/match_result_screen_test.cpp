/*
 * Feeds the online match result screen a hand-made match, moves game time on, and checks the
 * texts, the quest events and what the profile is paid. Most tests go through `Play`, which fills
 * `match` and calls `Open`; the tie test fills its own two players. The events are counted by
 * subscriptions made in `SetUp`, so they are in place before a screen runs. The standings come
 * first, and a press of Next brings the rewards page and the pay. The remaining tests cover the
 * paint card and the older results page.
 */
#include "online/results/match_result_screen.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/text.h"
#include "framework/assets/scriptable_event.h"
#include "net/session/network.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/results/result_screen.h"
#include "online/rewards/reward_item.h"
#include "support/interface_check.h"
#include "support/profile_test.h"

namespace game {
namespace {

class MatchResultScreenTest : public test::ProfileTest {
 protected:
  /// Five players by score; the local human is the one with `localScore`. The screen opens and
  /// runs for `seconds`.
  void Play(int localScore, float sessionLength = 120, double seconds = 1) {
    match.scoreType = ScoreType::Points;
    match.SessionLength = sessionLength;
    const std::vector<int> scores{50, 40, 30, 20, 10};
    for (size_t i = 0; i < scores.size(); ++i) {
      auto player = std::make_shared<MatchPlayerInfo>();
      player->playerId = static_cast<net::PlayerId>(i + 1);
      player->name = fmt::format("Racer {}", i + 1);
      player->vehicle = "stinger";
      player->score = scores[i];
      // The racer with this score takes the network's own player id, which is how the screen can
      // tell the local player. With 20, that is the fourth entry.
      if (scores[i] == localScore) {
        player->playerId = *net::Network::playerId;
        player->name = "Me";
      }
      match.SetPlayer(player);
    }
    Open(seconds);
  }

  // The template is spawned inactive, so that `match` can be set before activation starts the
  // screen. Activating it first would run it without its match.
  void Open(double seconds = 1) {
    const Ref<SceneObject> root = Spawn(R"({"name": "Canvas", "canvas": 0, "children": [
      {"template": "online/results/match_result_screen", "active": false}]})");
    root->MakePersistent();
    screen = root->GetComponentInChildren<MatchResultScreen>(engine::Inactive::Include);
    screen->match = &match;
    screen->Object().SetActive(true);
    RunFor(seconds);
  }

  // An event that was not raised has no entry in the map and counts as 0; looking it up adds none.
  int Raised(std::string_view name) {
    return raised.contains(std::string(name)) ? raised.at(std::string(name)) : 0;
  }

  void Count(const char* name) {
    // The subscription is kept in `watches` so that it lasts as long as the fixture. The lambda
    // copies the pointer `name`, not its characters, so callers must pass a string that outlives
    // it, such as a literal.
    watches.push_back(
        engine::LoadAsset<ScriptableEvent>(fmt::format("online/quest_events/{}", name))
            ->Event.Subscribe([this, name] { ++raised[name]; }));
  }

  // Reads one text from each result line, in child order, which is the order on screen. `Results`
  // is looked up by name in the whole scene, so an earlier screen has to be gone before the next
  // is read.
  static std::vector<std::string> Column(std::string_view field) {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& line : engine::FindObject("Results")->Children()) {
      texts.push_back(
          line->Find(fmt::format("Line/Object/{}", field))->GetComponent<Text>()->GetText());
    }
    return texts;
  }
  static std::vector<std::string> Names() { return Column("Name"); }
  // The place has its own path because it sits beside `Object` in the line, out of reach of
  // `Column`.
  static std::vector<std::string> Placements() {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& line : engine::FindObject("Results")->Children()) {
      texts.push_back(line->Find("Line/Place/Value")->GetComponent<Text>()->GetText());
    }
    return texts;
  }

  void SetUp() override {
    ProfileTest::SetUp();
    Count("match_completed");
    Count("match_won");
  }

  // The screen is given the address of this member, so a test that changes `match` changes what an
  // open screen points to.
  MatchInfo match;
  Ref<MatchResultScreen> screen;
  std::map<std::string, int> raised;
  std::vector<Subscription> watches;
};

TEST_F(MatchResultScreenTest, TheBestThreeAreShownAndAFourthPlaceRaisesNothing) {
  // A score of 20 comes fourth among 50, 40, 30, 20 and 10, just outside the three that are shown.
  Play(20);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Racer 1", "Racer 2", "Racer 3"}));
  EXPECT_EQ(Raised("match_completed"), 0);
  EXPECT_EQ(Raised("match_won"), 0);
}

// Each game lists its own player first; the tie must still go the same way on both.
TEST_F(MatchResultScreenTest, ATieHasOneWinnerTheLowerPlayerNumber) {
  *net::Network::playerId = 5;
  // The local id is 5, so the rival is 4 in the first round and 6 in the second. Neither player is
  // given a score, which makes the tie.
  for (const bool mineIsLower : {false, true}) {
    SCOPED_TRACE(mineIsLower ? "mine is the lower number" : "mine is the higher number");
    // The match and the counts belong to the fixture and would carry over from the first round, so
    // both start afresh.
    match = MatchInfo();
    raised.clear();
    match.scoreType = ScoreType::Points;
    const net::PlayerId mine = *net::Network::playerId;
    const net::PlayerId other = mineIsLower ? mine + 1 : mine - 1;
    for (const auto& [id, name] : {std::pair(mine, "Me"), std::pair(other, "Rival")}) {
      auto player = std::make_shared<MatchPlayerInfo>();
      player->playerId = id;
      player->name = name;
      player->vehicle = "stinger";
      match.SetPlayer(player);
    }
    Open(2);
    const std::vector<std::string> expected = mineIsLower ? std::vector<std::string>{"Me", "Rival"}
                                                          : std::vector<std::string>{"Rival", "Me"};
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Placements(), (std::vector<std::string>{"1st", "2nd"}));
    EXPECT_EQ(Raised("match_won"), mineIsLower ? 1 : 0);
    // Second place still counts as a completed match; the win alone depends on the lower number.
    EXPECT_EQ(Raised("match_completed"), 1);
    // The parent is the persistent canvas. It is destroyed and a frame is run, so that the next
    // round's search for `Results` finds the new screen.
    screen->Object().Parent()->Destroy();
    RunFrames(1);
  }
}

TEST_F(MatchResultScreenTest, AWinnerIsPaidOnceAsTheRewardsPageOpensAndTheNextPressCloses) {
  Play(50);
  EXPECT_EQ(Names().front(), "Me");
  // Both events have been raised by the time the standings show, before Next is pressed.
  EXPECT_EQ(Raised("match_completed"), 1);
  EXPECT_EQ(Raised("match_won"), 1);

  int closed = 0;
  const Subscription watch = screen->OnDialogClosed.Subscribe([&] { ++closed; });
  screen->NextButtonClicked();
  RunFor(1.5);
  // 120 s at 1.6 points a second for first place, and full fame.
  EXPECT_EQ(BattlePass::Current()->GetPlayerExperience(Profile()), 192);
  EXPECT_EQ(Profile().Inventory.Count("fame"), 50);
  EXPECT_EQ(BattlePass::Current()->GetLastClaimedLevel(Profile()), 1);
  EXPECT_EQ(Profile().Inventory.Count("coins"), 100) << "level 1's reward";
  EXPECT_EQ(closed, 0);
  // The second press closes the screen at once, with no time run, and the coins checked after it
  // show that level 1 is not paid again.
  screen->NextButtonClicked();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Profile().Inventory.Count("coins"), 100);

  // Restarting makes the profile come back from what was saved, so experience held only in memory
  // would fail here.
  RestartGame();
  EXPECT_EQ(BattlePass::Current()->GetPlayerExperience(Profile()), 192) << "saved";
}

TEST_F(MatchResultScreenTest, EachLineCountsItsScoreInItsTurnAndARewardOfNothingIsLeftOut) {
  // A match of no length earns no experience, only fame. The lines count for 0.2 s each, from
  // 0.2, 0.4 and 0.6 s.
  Play(50, 0, 0.15);
  EXPECT_EQ(Column("Score"), (std::vector<std::string>{"-", "-", "-"}));
  // Now at 0.45 s: the first line finished at 0.4 s, the second is half way through its count and
  // so is not checked, and the third waits for 0.6 s.
  RunFor(0.3);
  EXPECT_EQ(Column("Score")[0], "50");
  EXPECT_EQ(Column("Score")[2], "-");
  // Now at 0.85 s, just after the third line ends at 0.8 s.
  RunFor(0.4);
  EXPECT_EQ(Column("Score"), (std::vector<std::string>{"50", "40", "30"}));

  screen->NextButtonClicked();
  RunFor(1.5);
  // The experience came to 0, so fame has the one card on the page.
  EXPECT_EQ(engine::FindObject("Rewards")->ChildCount(), 1);
  EXPECT_EQ(Profile().Inventory.Count("fame"), 50);
  EXPECT_EQ(BattlePass::Current()->GetPlayerExperience(Profile()), 0);
}

TEST_F(MatchResultScreenTest, EveryPaintShowsOnItsCarAsAReward) {
  const Ref<SceneObject> root = Spawn(R"({"name": "Canvas", "canvas": 0, "children": [
    {"template": "online/rewards/paint"}]})");
  const Ref<RewardItem> card = root->GetComponentInChildren<RewardItem>();
  const Ref<ChildMeshFitter> view = root->GetComponentInChildren<ChildMeshFitter>();
  const auto stinger = engine::LoadAsset<VehicleDefinition>("online/items/vehicles/stinger");
  // With no paints the loop below would check nothing and still pass.
  ASSERT_FALSE(stinger->customizations.empty());
  for (const Ref<VehicleCustomization>& paint : stinger->customizations) {
    // The same card is used for all the paints, so each call has to replace the car left by the
    // one before. The frame after it gives the view time to fill.
    card->AnimateResult(*paint, 0, 1, 0);
    RunFrames(1);
    EXPECT_FALSE(view->Content()
                     ->GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include)
                     .empty())
        << paint->id;
  }
}

TEST_F(MatchResultScreenTest, BothPagesFitEveryScreen) {
  Play(50);
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(screen->Object()), testing::IsEmpty());
  screen->NextButtonClicked();
  RunFor(2);
  EXPECT_THAT(test::InterfaceProblemsOnAnyScreen(screen->Object()), testing::IsEmpty());
}

TEST_F(MatchResultScreenTest, TheOlderResultsPagePaysByLengthAndPlaceFromTheOlderPass) {
  // This adds a second pass with a single level worth 50 coins, so the coins below can be told
  // from the 100 that level 1 of the current pass pays.
  AddFile("assets/online/items/older_pass", R"({"type": "BattlePass", "id": "battlepass01",
    "levels": [{"rewards": [{"asset": "online/items/currencies/Coins", "amount": 50}]}]})");
  const Ref<ResultScreen> screen = ResultScreen::Create();
  ASSERT_TRUE(screen);
  screen->Object().MakePersistent();
  int ended = 0;
  screen->Open([&] { ++ended; }, 120, 0.75f);
  // The pay is checked straight after this call, with no time run: 120 × 1.2 × 0.75 = 108
  // experience, and 3.75 fame rounded to 4. The wait further down is for the label alone.
  screen->DoOpen(Profile());
  // 120 s × 1.2 × 0.75 and 0.75 × 5, to the nearest whole number.
  EXPECT_EQ(BattlePass::Current()->GetPlayerExperience(Profile()), 108);
  EXPECT_EQ(Profile().Inventory.Count("fame"), 4);
  EXPECT_EQ(Profile().Inventory.Count("coins"), 50) << "the older pass's level 1";
  RunFor(3.5);
  EXPECT_EQ(
      screen->Object().Find("Root/Content/Frame/Experience/Label")->GetComponent<Text>()->GetText(),
      "Level 1");
  screen->Close();
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace game
