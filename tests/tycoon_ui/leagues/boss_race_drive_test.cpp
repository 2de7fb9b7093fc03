#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/content/load.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "modes/racing/racing_game_mode.h"
#include "online/results/race_results.h"
#include "support/game_test.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/leagues/league_data.h"

namespace game {
namespace {

using BossRaceDriveTest = test::GameTest;

/// From the boot to the grid of the first boss race, where the boss has just spoken.
constexpr std::string_view kToTheBossLines = R"(include parts/into_city.play
include parts/over_the_bridge.play
wait 1
call LeagueController.DebugAddTotalRP
until "Boss race" 5
tap Screens/League
until LeaguePrestige
wait 0.5
tap "Race 1/2"
until StartingGrid 20
wait 1
until "Try to keep my exhaust in sight."
wait 1
)";

/// The first word of a name, without a trailing comma: "Gus, Manager" is Gus.
std::string FirstName(std::string_view name) {
  std::string first(name.substr(0, name.find(' ')));
  if (!first.empty() && first.back() == ',') first.pop_back();
  return first;
}

// The boss and the manager speak over the grid, and their lines take every tap until answered: the
// invitation to tap waits for them, and the first tap after the last answer starts the race.
TEST_F(BossRaceDriveTest, TapToStartComesOnceTheLinesOverTheGridAreAnswered) {
  Play(std::string(kToTheBossLines) + R"(absent "Tap to start!"
tap "GO"
until "Pay no attention. Eyes on the road*"
wait 1
absent "Tap to start!"
tap "GO"
wait 0.1
tap "Tap to start!"
until "GO!" 10)");
}

// A boss race driven from the league screen: at the finish the boss wears the face that it wears
// on every other screen, and no rival goes by the name of one of the garage's own people.
TEST_F(BossRaceDriveTest, TheBossKeepsItsFaceAndNoRivalSharesAGarageName) {
  Play(std::string(kToTheBossLines) + R"(tap "GO"
until "Pay no attention. Eyes on the road*"
wait 0.5
tap "GO"
include parts/off_the_grid.play
hold UI/InGame 150
until Results/Panel/Next 60
wait 2)");

  const Ref<CharacterData> boss = LeagueController::Instance->GetCurrentLeague().data->leagueBoss;
  std::set<std::string> garageNames;
  for (const Ref<CharacterData>& character : engine::LoadAssets<CharacterData>("characters")) {
    if (character != boss) garageNames.insert(FirstName(character->title));
  }
  const Ref<RaceResults> table = FindComponent<RaceResults>();
  ASSERT_TRUE(table);
  ASSERT_GT(table->Rows().size(), 2u);
  bool bossSeen = false;
  for (const Ref<ResultsRow>& row : table->Rows()) {
    if (!row->playerName->GetText().starts_with(boss->title)) continue;
    bossSeen = true;
    EXPECT_EQ(row->avatar->sprite, boss->icon);
  }
  // Every name that a rival may draw, not only those drawn in this race.
  ASSERT_TRUE(RacingGameMode::Instance);
  for (const std::string& name : RacingGameMode::Instance->botNames) {
    std::istringstream words(name);
    for (std::string word; words >> word;) EXPECT_FALSE(garageNames.contains(word)) << name;
  }
  EXPECT_TRUE(bossSeen);
}

}  // namespace
}  // namespace game
