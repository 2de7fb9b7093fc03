#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace game {
namespace {

struct Match {
  const char* name;
  /// From an empty data folder to the match under way.
  const char* route;
};

class NetworkStatsTest : public test::GameTest, public testing::WithParamInterface<Match> {};

/// The testers' switch in the online menu, which every mode obeys once a second.
TEST_P(NetworkStatsTest, ShowTheLinksAndTheRosterWhenSwitchedOn) {
  platform::Preferences::Get().SetInt("networkStats", 1);
  Play(GetParam().route);
  Play("until \"1: * (me): *ms*\" 5");
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, NetworkStatsTest,
    testing::Values(Match{"Race", R"(include parts/into_city.play
wait 1
include parts/to_dusty_canyon.play)"},
                    Match{"Elimination", R"(include parts/into_city.play
wait 1
tap "Online"
until "Quarry Knockout" 20
wait 2
tap "RACE!"
until "Race the bots" 20)"},
                    Match{"CrownTag", "include parts/into_crown_tag.play"},
                    Match{"Football", "include parts/into_football.play\ntap \"PLAY\"\nwait 1"}),
    [](const testing::TestParamInfo<Match>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
