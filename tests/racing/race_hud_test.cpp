/*
 * Tests two parts of the race display: the skill bar, whose skills spend one shared store of
 * energy, and the speedometer. The skill tests set the garage's driver first and spawn the bar
 * after, since the bar's contents depend on that driver. A skill works only once the race has
 * started, and it ends when its time or the energy runs out. The speedometer is tested alone, by
 * passing it speeds directly.
 */
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "racing/hud/car_speed_indicator.h"
#include "racing/hud/race_state.h"
#include "racing/hud/skill_ui.h"
#include "support/race_track_test.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_data.h"

namespace game {
namespace {

class RaceHudTest : public test::RaceTrackTest {
 protected:
  /// The skill bar of a race, on the mode's object as the mode's template puts it.
  Ref<RaceState> SkillBar() {
    // The paths in the component lead into the child made from the template, so they must match
    // the names of the objects there.
    return Spawn<RaceState>(R"({
      "name": "Mode", "canvas": {},
      "components": [{ "type": "RaceState", "energyMeter": "./SkillBar/Energy/Bar:Slider", "skillsContainer": "./SkillBar/Skills" }],
      "children": [{ "template": "racing/hud/skill_bar" }]
    })");
  }

  /// The garage's driver, who has learnt the first skill, that of top speed, to `level`.
  static Driver& DriverWithTopSpeed(int level) {
    // The local pointer ends with this function, so the reference returned relies on the garage
    // controller keeping the driver.
    auto driver = std::make_shared<Driver>(engine::LoadAsset<DriverData>("drivers/dash"));
    driver->skills.at(0).level = level;
    GarageController::instance->SetCurrentDriver(driver);
    return *driver;
  }
};

TEST_F(RaceHudTest, ARaceWithoutADriverHidesTheSkillsAndTheirEnergy) {
  GarageController::instance->SetCurrentDriver(nullptr);
  const Ref<RaceState> state = SkillBar();
  RunFrames();
  // A plain search passes over inactive objects, so finding nothing here means hidden.
  EXPECT_FALSE(FindObject("Mode/SkillBar/Skills"));
  EXPECT_FALSE(FindObject("Mode/SkillBar/Energy"));
  EXPECT_TRUE(state->skills.empty());
}

TEST_F(RaceHudTest, ASkillRunsForItsDurationWhileItDrainsTheSharedEnergy) {
  DriverWithTopSpeed(5);
  const auto& human = race->AddHuman(0);
  const Ref<RaceState> state = SkillBar();
  RunFrames();
  ASSERT_EQ(state->skills.size(), 3u) << "one for each skill but auto racing";
  EXPECT_FALSE(state->skills[1]->Object().IsActive()) << "not learnt";
  SkillUI& topSpeed = *state->skills[0];
  const auto& driver = *human.vehicle->GetComponent<PlayerVehicleController>();

  topSpeed.Activate();
  EXPECT_FALSE(topSpeed.active) << "not before the start";
  // The loading cover must be gone before the tap, which goes through the screen to the button.
  RunUntil([] { return !FindObject("Loading/Cover"); });
  race->Start();
  RunFrames();
  Tap("Skills/Skill1/Face");
  EXPECT_TRUE(topSpeed.active) << "a tap on its button";
  EXPECT_TRUE(driver.driverSkillMaxSpeedBoost);
  // Checked just before and at the end of the skill's three seconds, 2.8 and then 0.2 more.
  RunFor(2.8);
  EXPECT_TRUE(topSpeed.active);
  RunFor(0.2);
  EXPECT_FALSE(topSpeed.active);
  EXPECT_FALSE(driver.driverSkillMaxSpeedBoost);
  // Three seconds at a net 0.4 a second take 1.2 from the full 3 and leave 1.8; the slider shows
  // that as a share of 3, which is 0.6.
  EXPECT_NEAR(state->energy, 3 - 3 * (0.5 - 0.1), 0.03);
  EXPECT_NEAR(FindObject("Mode/SkillBar/Energy/Bar")->GetComponent<Slider>()->Value(),
              state->energy / 3, 1e-4);
}

TEST_F(RaceHudTest, ASkillStopsWhenTheEnergyRunsOut) {
  DriverWithTopSpeed(5);
  race->AddHuman(0);
  const Ref<RaceState> state = SkillBar();
  race->Start();
  RunFrames();
  // Enough for half a second of a skill that lasts three, so the energy ends it and about 2.5
  // seconds stay on its timer. The last frame may take the energy slightly below zero, hence the
  // check for at most 0.
  state->energy = 0.2f;
  SkillUI& topSpeed = *state->skills[0];
  topSpeed.Activate();
  RunFor(0.7);  // 0.2 at 0.4 a second
  EXPECT_FALSE(topSpeed.active);
  EXPECT_LE(state->energy, 0);
  EXPECT_GT(topSpeed.skillTimer, 0) << "what was left when the energy ran out";
  topSpeed.Activate();
  EXPECT_FALSE(topSpeed.active) << "nothing left to spend";
}

TEST_F(RaceHudTest, TheSpeedometerFillsByTheShareOfTopSpeedAndNeverReadsNegative) {
  const Ref<CarSpeedIndicator> gauge = Spawn<CarSpeedIndicator>(
      R"({"name": "Hud", "canvas": {}, "children": [{"template": "racing/hud/speedometer"}]})");
  gauge->carMaxSpeed = 28;
  const Text& number = *FindObject("Hud/Speedometer/Speed")->GetComponent<Text>();
  // The number is three times the size of the speed, cut down to a whole: 14 reads 42, and -0.3
  // gives 0.9 and reads 0. 400 gives 1200, shortened to 1k. The fill is the size of the speed over
  // 28 and is not capped, so 400 gives more than 14.
  for (const auto& [speed, fill, shown] : {std::tuple{14.0f, 0.5f, "42"},
                                           {0.0f, 0.0f, "0"},
                                           {400.0f, 400.0f / 28, "1k"},
                                           // rolling back on the grid at the start
                                           {-0.3f, 0.3f / 28, "0"},
                                           {-14.0f, 0.5f, "42"}}) {
    gauge->UpdateCurrentSpeed(speed);
    EXPECT_FLOAT_EQ(gauge->progressBarRadial->fillAmount, fill);
    EXPECT_EQ(number.GetText(), shown);
  }
}

}  // namespace
}  // namespace game
