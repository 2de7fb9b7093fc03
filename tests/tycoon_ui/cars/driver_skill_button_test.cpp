#include "framework/save/game_state_controller.h"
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

// The last level asks for no more experience, so neither the driver screen nor the race results
// show a figure to reach.
TEST_F(DriverSkillButtonTest, ADriverAtTheLastLevelShowsTheExperienceAsMax) {
  Play("include parts/driver_with_a_skill_point.play");
  Play(R"(tap DriverView/Content/Close
wait 0.5
tap MyCar/Content/Close
wait 1)");
  SaveStore().SetDataInt("DriverXP-dash", 26470, GameState::GlobalData);
  Play(R"(tap Screens/Car
until MyCar
wait 0.6
tap "Skills"
until DriverView
wait 0.6
expect "LVL 20"
expect "Skill points: 19*26470XP MAX"
absent "*/0XP"
tap DriverView/Content/Close
wait 0.5
tap MyCar/Content/Close
wait 1
call UIController.DismissAll
wait 0.5
dismiss Toasts/Toast
wait 1
tap "Race"
until "Race meter"
wait 0.5
tap "Race!"
include parts/drive_race.play
wait 3)");
  Play("expect \"* XP MAX\"\nabsent \"*/ 0 XP\"");
  Play("check Driver/Line/Texts/Bar:ProgressBarUI.currentValue = 1");
}

}  // namespace
}  // namespace game
