#include "support/game_test.h"

namespace game {
namespace {

using DriverSkillButtonTest = test::GameTest;

// The upgrade answers a tap without points too, to say what is missing, so its colour is what
// tells the player beforehand.
TEST_F(DriverSkillButtonTest, IsGreenOnlyWhileTheDriverHasASkillPointToSpend) {
  Play("include parts/driver_with_a_skill_point.play");
  EXPECT_EQ(Play("get SkillRow/Line/Upgrade:Button.style"), "\"Green\"\n");
  Play(R"(tap SkillRow/Line/Upgrade
wait 1
dismiss "GO"
wait 0.5
expect "Skill points: 0*")");
  EXPECT_EQ(Play("get SkillRow/Line/Upgrade:Button.style"), "\"Grey\"\n");
}

}  // namespace
}  // namespace game
