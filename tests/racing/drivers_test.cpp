/*
 * Covers what steers a car: the packed control byte, the speeds allowed along a driving line, the
 * bots, and the player's touches, keys and joystick. Bot tests feed bytes, gates or race positions
 * straight into VehicleAI or the entrant. Player tests push input events, run a frame so that they
 * are read, and then look at the byte or at the vehicle's steer, throttle and brake.
 */
#include "engine/animation/spline.h"
#include "online/game_info.h"
#include "racing/bots/bend_speeds.h"
#include "racing/bots/bot_controls.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/controls/control_switch.h"
#include "support/race_track_test.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;
using DriversTest = test::RaceTrackTest;

// Throttle takes the upper three bits and steering the lower five. Steering 0 lands on step 16 of
// 0 to 31, half throttle on step 4 of 0 to 7, and a negative throttle packs as 0.
TEST(BotControlsTest, KeepTheirPlaceInTheByte) {
  EXPECT_EQ(bot_controls::Pack(0, 1), 0b111'10000);
  EXPECT_EQ(bot_controls::Pack(1, 0.5f), 0b100'11111);
  EXPECT_EQ(bot_controls::Pack(-1, -0.5f), 0);
}

// A stadium: straights of 300 m joined by half circles of 50 m.
TEST_F(DriversTest, BendSpeedsAllowEachBendItsRadiusAndTheBrakingBeforeIt) {
  // Each run of points stops one short of the joint, which the next run supplies, so the closed
  // path has no point twice.
  std::vector<Vec3> points;
  for (int z = 0; z < 300; z += 10) points.push_back({0, 0, z});
  for (int degrees = 0; degrees < 180; degrees += 10) {
    const float turn = engine::Radians(static_cast<float>(degrees));
    points.push_back({50 - 50 * std::cos(turn), 0, 300 + 50 * std::sin(turn)});
  }
  for (int z = 300; z > 0; z -= 10) points.push_back({100, 0, z});
  for (int degrees = 0; degrees < 180; degrees += 10) {
    const float turn = engine::Radians(static_cast<float>(degrees));
    points.push_back({50 + 50 * std::cos(turn), 0, -50 * std::sin(turn)});
  }
  const Ref<Spline> line = SceneObject::Create("Line")->AddComponent<Spline>();
  line->SetLocalPath(engine::SplinePath(points, true));
  const float length = line->Length();
  const BendSpeeds speeds(*line, 70, 40);

  const float inBend = std::sqrt(70.0f * 50);
  // A half circle is 50 pi long, so 25 pi past the straight is the middle of the bend. The limit
  // there is sqrt(70 * 50), about 59.
  EXPECT_NEAR(speeds.At((300 + 25 * engine::kPi) / length), inBend, 0.1f * inBend);
  for (const float before : {50.0f, 150.0f}) {
    SCOPED_TRACE(before);
    // Braking at 40 over the distance left: 50 m before the bend allows sqrt(3500 + 4000), about
    // 87, and 150 m allows about 124.
    const float expected = std::sqrt(inBend * inBend + 2 * 40 * before);
    EXPECT_NEAR(speeds.At((300 - before) / length), expected, 0.1f * expected);
  }
  // The bend that ends the lap, as the fractions go round.
  EXPECT_NEAR(speeds.At(1 - 25 * engine::kPi / length), inBend, 0.1f * inBend);
  EXPECT_EQ(speeds.At(1.2), speeds.At(0.2));
}

TEST_F(DriversTest, ABotBrakesOnlyAsItLiftsTheThrottle) {
  VehicleController& car = *race->AddBot(0).vehicle;
  RunFrames();
  VehicleAI& bot = *car.GetComponent<VehicleAI>();
  bot.ApplyControls(bot_controls::Pack(0, 1));
  EXPECT_EQ(car.steer, 0);
  // The brake answers the drop from full throttle to none. The same byte sent again is no longer a
  // drop, so the brake comes off.
  bot.ApplyControls(bot_controls::Pack(-1, 0));
  EXPECT_EQ(car.steer, -1);
  EXPECT_EQ(car.brake, 1);
  bot.ApplyControls(bot_controls::Pack(-1, 0));
  EXPECT_EQ(car.brake, 0);
}

TEST_F(DriversTest, ABotIsScaledByItsSlotAndByItsLeadOverTheLastHuman) {
  GameInfo::Instance().botDifficulty = 4;
  test::TestRace::Car& bot = race->AddBot(6);
  const FloatStat& topSpeed = bot.vehicle->maxSpeed;
  RunFrames(2);
  // Slot 6 at difficulty 4 gives 0.7, which the lead then scales: 0.4 of a lap ahead makes 0.7 *
  // 0.5 = 0.35, and a bot that trails by 0.9 gets 1.4.
  for (const auto [lead, factor] : {std::pair{0.0, 1.0}, {0.1, 0.8}, {0.4, 0.5}, {-0.9, 2.0}}) {
    race->race.lastHumanPosition = bot.entrant.racePosition - lead;
    RunFrames();
    EXPECT_NEAR(topSpeed.Value() / topSpeed.baseValue, 0.7 * factor, 1e-3);
  }
  // Where this peer does not follow the bot's own laps, the band stays as it last was.
  bot.entrant.progressKnown = false;
  // This lead would give 0.5 if it were followed; the 2.0 of the loop's last case must remain.
  race->race.lastHumanPosition = bot.entrant.racePosition - 0.4;
  RunFrames();
  EXPECT_NEAR(topSpeed.Value() / topSpeed.baseValue, 0.7 * 2.0, 1e-3);
}

TEST_F(DriversTest, ABotCountsGatesOnlyForwardsAndFromItsFirstLap) {
  test::TestRace::Car& car = race->AddBot(0);
  RunFrames();
  VehicleAI& bot = *car.vehicle->GetComponent<VehicleAI>();
  bot.OnAICheckpoint(5);
  EXPECT_EQ(bot.nextCheckpointIndex, 1);
  car.entrant.currentLap = 1;
  bot.OnAICheckpoint(5);
  // Gate 3 lies behind the gate just passed, so the next one stays 6. The last gate then wraps the
  // index to 0.
  bot.OnAICheckpoint(3);
  EXPECT_EQ(bot.nextCheckpointIndex, 6);
  bot.OnAICheckpoint(FindObject("AICheckpoints")->ChildCount() - 1);
  EXPECT_EQ(bot.nextCheckpointIndex, 0);
}

TEST_F(DriversTest, TouchesAndKeysBecomeTheControlByte) {
  VehicleController& car = *race->AddHuman(0).vehicle;
  const PlayerVehicleController& driver = *car.GetComponent<PlayerVehicleController>();
  // Nothing is released between calls, so inputs pile up: Right goes down while Left is still
  // held, and the two together brake.
  const auto after = [&](engine::InputEvent event) {
    Input::Get().Push(std::move(event));
    RunFrames();
    return driver.Controls();
  };
  EXPECT_EQ(after(engine::KeyPressed{Key::Space}), 0x50);
  EXPECT_EQ(car.brake, 1);
  EXPECT_EQ(after(engine::PointerPressed{{360, 500}}), 0x80);
  EXPECT_EQ(car.throttle, 1);
  EXPECT_GT(car.steer, 0.1f) << "auto steer heads for the middle of the road";
  EXPECT_EQ(after(engine::KeyPressed{Key::Left}), 0x84);
  EXPECT_EQ(car.steer, -1);
  EXPECT_EQ(after(engine::KeyPressed{Key::Right}), 0x0C);
  EXPECT_EQ(car.brake, 1);
}

TEST_F(DriversTest, AMissingStripFallsBackToTheTurnButtons) {
  VehicleController& car = *race->AddHuman(0).vehicle;
  *ControlSwitch::controlSceheme = ControlSwitch::ControlSceheme::SteeringStrip;
  // The scene has no steering strip, so the button must still steer although the strip is the
  // chosen scheme.
  Input::Get().Virtual().Press("LeftTurn");
  RunFrames();
  EXPECT_EQ(car.steer, -1);
}

TEST_F(DriversTest, AfterTheFinishTheCarDrivesItselfWhateverIsPressed) {
  VehicleController& car = *race->AddHuman(0).vehicle;
  HoldScreen();
  RunFrames();
  car.GetComponent<PlayerVehicleController>()->EnableAutoDrive(
      PlayerVehicleController::DriveMode::FULL_AUTO_SLOW);
  Input::Get().Push(engine::KeyPressed{Key::Down});
  Input::Get().Push(engine::KeyPressed{Key::Left});
  RunFrames(2);
  EXPECT_EQ(car.throttle, 1);
  EXPECT_GT(car.steer, 0);
}

TEST_F(DriversTest, TheJoystickTiltsFromWhereItWasTouchedUpToItsRange) {
  Spawn(R"({"canvas": 500, "rect": {}, "components": [{"type": "HitArea"},
      {"type": "FreeJoystick", "stickBase": "./Base", "stick": "./Stick"}],
      "children": [{"name": "Base", "rect": {"size": [9, 9]}}, {"name": "Stick", "rect": {"size": [9, 9]}}]})");
  RunFor(1);
  HoldScreen();
  RunFrames();
  Input::Get().Push(engine::PointerMoved{{610, 500}});
  RunFrames(2);
  EXPECT_FLOAT_EQ(Input::Get().Virtual().Axis("Horizontal"), 1);
  Input::Get().Push(engine::PointerReleased{{610, 500}});
  RunFrames();
  EXPECT_EQ(Input::Get().Virtual().Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace game
