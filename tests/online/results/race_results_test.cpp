/*
 * Checks the table shown after a race: the order and timing of its rows, its layout, its city
 * banner and the player's trophies. The fixture starts a real race first, because the table takes
 * its banner from the current race of `RaceController`. Results known at the start go in through
 * `ShowRaceResults` and later ones through `OnRaceResult`. The rows then appear as game time runs,
 * so the tests wait before they read them. The trophies also reach `Flow()`, which does not wait
 * for the rows.
 */
#include "online/results/race_results.h"

#include "engine/content/load.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "net/session/network.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "support/in_city_test.h"
#include "support/snapshot.h"
#include "tycoon_ui/leagues/city_data.h"

namespace game {
namespace {

using Entry = RaceResults::Entry;

/// The table over a track that the player has just raced on, where the player is number 1.
class RaceResultsTest : public test::InCityTest {
 protected:
  void SetUp() override {
    InCityTest::SetUp();
    RaceController::instance->StartRace(engine::LoadAsset<RaceData>("races/sunny_hills"));
    // The race has to finish loading before the table is spawned over it.
    FinishLoading();
    // The tests enter the player's result under number 1, so they would mean something else if the
    // local player had another number.
    ASSERT_TRUE(net::Network::IsLocalHumanPlayer(kPlayer));
    table = Spawn(R"({"canvas": 50, "children": [{ "template": "results/race_results" }]})")
                ->GetComponentInChildren<RaceResults>(engine::Inactive::Include);
  }

  static constexpr net::PlayerId kPlayer = 1;

  // Gives one string per row that has appeared so far, such as "1. Ike badge", or "4. Lin -" where
  // the background of the position is off.
  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    for (const Ref<ResultsRow>& row : table->Rows()) {
      lines.push_back(fmt::format("{} {} {}", row->position->GetText(), row->playerName->GetText(),
                                  row->positionBG->IsEnabled() ? "badge" : "-"));
    }
    return lines;
  }

  Ref<RaceResults> table;
};

TEST_F(RaceResultsTest, RowsComeOneByOneInFinishOrderAndLateFinishersTakeTheirPlace) {
  // The entries are out of order on purpose: 60.25 s puts Ike ahead of Rosa's 61.5 s, although she
  // is listed first.
  table->ShowRaceResults({{2, "Rosa", "", 61.5f, 9},
                          {3, "Ike", "", 60.25f, 12},
                          {4, "Moe", "", 64, 6},
                          {5, "Lin", "", 66, 4}});
  // The button is there before the first row, so the player can leave without waiting for the
  // table.
  EXPECT_TRUE(table->nextButton->IsActiveInHierarchy());
  RunFrames(1);
  EXPECT_EQ(table->Rows().size(), 1u);
  RunFor(0.7);
  EXPECT_THAT(Shown(),
              testing::ElementsAre("1. Ike badge", "2. Rosa badge", "3. Moe badge", "4. Lin -"));

  // Ada's 60 s beats Ike's 60.25 s, so her row goes in at the top. The others move down one, and
  // Moe, now fourth, loses the badge.
  table->OnRaceResult({6, "Ada", "", 60, 14});
  RunFor(0.3);
  EXPECT_THAT(Shown(), testing::ElementsAre("1. Ada badge", "2. Ike badge", "3. Rosa badge",
                                            "4. Moe -", "5. Lin -"));
  // The place among the siblings has to follow the place in `Rows()`, or the table would be drawn
  // in another order than it reports.
  EXPECT_EQ(table->Rows()[3]->Object().SiblingIndex(), 3);
}

TEST_F(RaceResultsTest, TheButtonStaysPutWhileTheRowsOfAFullGridCome) {
  table->ShowRaceResults({{kPlayer, "Dash", "", 60, 14}});
  RunFor(0.3);
  // Measures the button afresh at each call, so that its place before and after the rows can be
  // compared.
  const auto button = [&] {
    return table->nextButton->GetComponent<engine::UiRect>()->ScreenRect();
  };
  const engine::Rect first = button();
  // The bots finish at 62 to 68 s, behind Dash's 60 s, so their rows are added below his until the
  // grid of eight is full.
  for (net::PlayerId bot = 2; bot <= 8; ++bot) {
    table->OnRaceResult({bot, fmt::format("Bot {}", bot), "", 60.0f + bot, 1});
  }
  RunFor(2);
  // With fewer rows the button would not have been put to the test, so the comparison stops here
  // if some are missing.
  ASSERT_EQ(table->Rows().size(), 8u);
  EXPECT_EQ(button(), first);
  // And the eighth row is clear of it.
  const engine::Rect last =
      table->Rows().back()->Object().GetComponent<engine::UiRect>()->ScreenRect();
  EXPECT_FALSE(last.Overlaps(first));
}

TEST_F(RaceResultsTest, TheTableShowsTheBannerOfTheRacesCityAboveTheRowsAndNoneForAnOnlineRace) {
  for (const char* name : {"races/sunny_hills", "races/dusty_canyon"}) {
    const Ref<RaceData> race = engine::LoadAsset<RaceData>(name);
    // The current race is set before the table is spawned, so that the table finds the right city.
    RaceController::instance->SetCurrentRace(race);
    const Ref<SceneObject> root =
        Spawn(R"({"canvas": 50, "children": [{ "template": "results/race_results" }]})");
    const Ref<RaceResults> shown =
        root->GetComponentInChildren<RaceResults>(engine::Inactive::Include);
    shown->ShowRaceResults({{kPlayer, "Dash", "", 60, 14}});
    RunFor(0.3);
    ASSERT_TRUE(shown->trackBG) << name;
    EXPECT_EQ(shown->trackBG->sprite.Name(), race->city->banner.Name()) << name;
    const engine::Rect banner =
        shown->trackBG->Object().GetComponent<engine::UiRect>()->ScreenRect();
    const engine::Rect row =
        shown->Rows().front()->Object().GetComponent<engine::UiRect>()->ScreenRect();
    EXPECT_FALSE(banner.Overlaps(row)) << name;
    EXPECT_GT(banner.Height(), 60) << name;
    // The table is removed before the next race's table is spawned.
    root->Destroy();
    RunFrames(1);
  }
  // An online race has no city, and no empty frame stands in for its banner.
  RaceController::instance->SetCurrentRace(nullptr);
  const Ref<RaceResults> online =
      Spawn(R"({"canvas": 50, "children": [{ "template": "results/race_results" }]})")
          ->GetComponentInChildren<RaceResults>(engine::Inactive::Include);
  online->ShowRaceResults({{kPlayer, "Dash", "", 60, 14}});
  RunFor(0.3);
  // The banner's object still exists for an online race; it is switched off.
  EXPECT_FALSE(online->trackBG->Object().IsActive());
}

TEST_F(RaceResultsTest, ThePlayersTrophiesCountAtOnceAndOnTheRowTheyCountUp) {
  table->ShowRaceResults(
      {{2, "Rosa", "", 61.5f, 9}, {3, "Ike", "", 60.25f, 12}, {kPlayer, "Dash", "", 62, 7}});
  // Leaving before the player's row appears must not lose the race's points.
  EXPECT_EQ(Flow().acquiredRacingPoints, 7);

  RunFor(0.5);
  // Dash's 62 s is the slowest of the three, so his row is the last.
  const Ref<ResultsRow> mine = table->Rows().back();
  ASSERT_EQ(mine->playerName->GetText(), "Dash");
  // At 0.5 s the row is there but its count has not begun, though the 7 points are already in
  // `Flow()`.
  EXPECT_EQ(mine->trophies->GetText(), "--");
  RunFor(0.55);
  // At 1.05 s the number has to be strictly between 0 and 7, which shows that it counts up and
  // does not jump.
  EXPECT_GT(mine->animatedTrophies, 0);
  EXPECT_LT(mine->animatedTrophies, 7);
  RunFor(1);
  EXPECT_EQ(mine->trophies->GetText(), "+7");
  EXPECT_EQ(mine->root->GetComponent<engine::Graphic>()->color, mine->highlightColor);

  table->OnRaceResult({4, "Moe", "", 64, 6});
  RunFor(0.5);
  // Moe's 6 trophies belong to another racer and must not be added, nor the player's 7 added again
  // when the table changes.
  EXPECT_EQ(Flow().acquiredRacingPoints, 7);
  test::Snapshot("race_results");
}

}  // namespace
}  // namespace game
