#include <cmath>
#include <limits>
#include <set>

#include "engine/animation/spline.h"
#include "engine/content/load.h"
#include "engine/input/input.h"
#include "engine/modelling/roads/road_surface.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "modes/racing/racing_game_mode.h"
#include "net/session/network.h"
#include "racing/bots/bot_controls.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/surfaces/wheel_trail.h"
#include "racing/track/road.h"
#include "racing/vehicle/vehicle_controller.h"
#include "support/game_test.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/cars/car_data.h"

namespace game {
namespace {

/// The first race of the first city, entered from the city by taps and started against its bots.
class CityRaceTest : public test::GameTest {
 protected:
  void StartSunnyHills(std::string_view carId = {}) {
    Play(R"(
      include parts/into_city.play
      include parts/over_the_bridge.play)");
    ChooseCar(carId);
    Play(R"(
      wait 1
      tap "Race"
      until "Sunny Hills"
      wait 0.5
      tap "Race!"
      include parts/off_the_grid.play
    )");
    FindTheCar();
  }

  /// Any city track with that car, started as a city's race list starts it, up to "GO!".
  void StartRaceOn(std::string_view track, std::string_view carId) {
    if (track == "sunny_hills") return StartSunnyHills(carId);
    Play("include parts/into_city.play");
    ChooseCar(carId);
    RaceController::instance->StartRace(engine::LoadAsset<RaceData>("races/" + std::string(track)));
    Play("include parts/off_the_grid.play");
    FindTheCar();
  }

  static void ChooseCar(std::string_view carId) {
    if (carId.empty()) return;
    const Ref<CarData> data = engine::LoadAsset<CarData>("cars/" + std::string(carId));
    Car(data).Unlock();
    RaceController::instance->SetCurrentCar(data);
  }

  void FindTheCar() {
    car = engine::FindComponent<PlayerVehicleController>()->GetComponent<VehicleController>();
  }

  Ref<VehicleController> car;
};

// The player drives into the pack and lets go: the car rolls to a stop, stands for two seconds and
// is put back on the road, where the bots coming up behind drive through it while it is a ghost.
// Once they have gone it is solid again.
TEST_F(CityRaceTest, ACarThatStandsInThePackIsPutBackAsAGhostThatTheBotsDriveThrough) {
  StartSunnyHills();
  Play("hold UI/InGame 37");
  const Ref<SpawnHandler> protection = car->Object().GetComponentInChildren<SpawnHandler>();
  const int vehicleLayer = car->body->Object().Layer();
  ASSERT_FALSE(protection->IsGhost());

  float closest = std::numeric_limits<float>::infinity();
  float fastestShove = 0;
  bool wasGhost = false;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    RunFrames();
    if (!protection->IsGhost()) continue;
    wasGhost = true;
    EXPECT_NE(car->body->Object().Layer(), vehicleLayer);
    for (const Ref<VehicleAI>& bot : engine::FindComponents<VehicleAI>()) {
      const Vec3 there = bot->GetComponent<VehicleController>()->body->Position();
      closest = std::min(closest, Distance(there, car->body->Position()));
    }
    const Vec3 velocity = car->body->Velocity();
    fastestShove = std::max(fastestShove, Length(Vec3(velocity.x, 0, velocity.z)));
  }
  ASSERT_TRUE(wasGhost) << "the car was never put back";
  // Every car is at least 1.8 m wide, so closer than that their bodies were one inside the other.
  EXPECT_LT(closest, 1.5f);
  // Nor did the bot push it along the road.
  EXPECT_LT(fastestShove, 1);

  RunUntil([&] { return !protection->IsGhost(); }, 20);
  EXPECT_EQ(car->body->Object().Layer(), vehicleLayer);
}

// Off the line every bot drives straight at full throttle for half a second at least, as the other
// peers see it too; after a second at most they steer themselves.
TEST_F(CityRaceTest, TheBotsLeaveTheGridStraightAndSteerWithinTheFirstSecond) {
  StartSunnyHills();
  const Ref<RacingGameMode> mode = RacingGameMode::Instance;
  const std::vector<Ref<VehicleAI>> bots = engine::FindComponents<VehicleAI>();
  std::set<const VehicleAI*> steered;
  while (mode->raceTimer < 1.5f) {
    RunFrames();
    for (const Ref<VehicleAI>& bot : bots) {
      const std::uint8_t controls = bot->Controls();
      if (mode->raceTimer < 0.5f) {
        // Straight ahead packs to the middle step, which the dead zone reads as no steering.
        EXPECT_LT(std::abs(bot_controls::Steer(controls)), 0.1f) << bot->Object().Name();
        EXPECT_EQ(bot_controls::Throttle(controls), 1) << bot->Object().Name();
      } else if (std::abs(bot_controls::Steer(controls)) >= 0.1f) {
        steered.insert(bot.Get());
      }
    }
  }
  EXPECT_FALSE(steered.empty());
}

// A player who stays on the grid is waited for: the bots ease off to half pace once they are a
// quarter of a lap ahead, so that a minute later, time enough for more than a lap at full pace,
// none of them has come round again.
TEST_F(CityRaceTest, TheBotsWaitForAPlayerWhoStaysOnTheGrid) {
  StartSunnyHills();
  RunFor(60);
  const MatchInfo& match = RacingGameMode::Instance->Match();
  const double human = match.FindPlayer(*net::Network::playerId)->racePosition;
  for (const MatchInfo::Player& player : match.Players()) {
    if (!player->IsBot()) continue;
    EXPECT_GT(player->racePosition - human, 0.25) << player->name;
    EXPECT_LT(player->racePosition - human, 1) << player->name;
  }
}

// The tyres that slide through the bends mark the road, and the marks stay where they were laid
// for ten seconds after the car has gone on.
TEST_F(CityRaceTest, ASlidingCarLeavesTyreMarksThatStayBehindItForTenSeconds) {
  StartSunnyHills();
  engine::Input::Get().Push(engine::PointerPressed{test::Target("UI/InGame").TapPoint()});
  const std::vector<Ref<WheelTrail>> wheels = car->Object().GetComponentsInChildren<WheelTrail>();
  Ref<SceneObject> mark;
  RunUntil(
      [&] {
        for (const Ref<WheelTrail>& wheel : wheels) {
          if (!mark) mark = wheel->LiveTrail();
        }
        return mark && mark->Parent() == nullptr;
      },
      60);
  const Vec3 laid = mark->Position();
  RunFor(9);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->Position(), laid);
  EXPECT_GT(Distance(car->body->Position(), laid), 50);
  RunFor(1.5);
  EXPECT_FALSE(mark);
}

/// A city track and the car that the player only holds to its finish.
struct HeldRace {
  const char* track;
  const char* car;
};

class SelfSteeringTest : public CityRaceTest, public testing::WithParamInterface<HeldRace> {};

// The car steers itself round the whole race, and the bends, where it slides wide on the way out,
// leave it on the asphalt: no wheel reaches the verge. The Bull of the first league grips less for
// its speed than the first car.
TEST_P(SelfSteeringTest, TheCarThatThePlayerOnlyHoldsKeepsToTheAsphaltAllRace) {
  StartRaceOn(GetParam().track, GetParam().car);
  const engine::RoadSurface& road = *Road::Instance->GetComponent<engine::RoadSurface>();
  float halfWidth = 0;
  for (const VehicleController::Wheel& wheel : car->wheels) {
    halfWidth = std::max(halfWidth, std::abs(wheel.transform->LocalPosition().x));
  }
  engine::Input::Get().Push(engine::PointerPressed{test::Target("UI/InGame").TapPoint()});
  const Ref<RacingGameMode> mode = RacingGameMode::Instance;
  float widest = -std::numeric_limits<float>::infinity();
  double widestAt = 0;
  RunUntil(
      [&] {
        const Vec3 position = car->body->Position();
        if (const float edge = road.DistanceFromEdge(position) + halfWidth; edge > widest) {
          widest = edge;
          widestAt = Road::Instance->ProjectToRoad(position);
        }
        return mode->Match().FindPlayer(*net::Network::playerId)->finished;
      },
      300);
  ASSERT_TRUE(mode->Match().FindPlayer(*net::Network::playerId)->finished);
  RecordProperty("widest", fmt::format("{:.2f}", widest));
  EXPECT_LT(widest, 0) << fmt::format("{:.2f} m off the asphalt at {:.3f} of the lap", widest,
                                      widestAt);
}

// The city tracks with a driving line of their own, each with the first car as it comes (""), the
// Bull and, where it keeps to the asphalt too, the Taxi.
std::vector<HeldRace> EveryCityTrackWithEachCar() {
  std::vector<HeldRace> races;
  for (const char* track : {"sunny_hills", "windmill_downs", "sawmill_loop", "dusty_canyon",
                            "sandstone_arch", "frost_peaks"}) {
    for (const char* car : {"", "bull", "taxi"}) races.push_back({track, car});
  }
  for (const char* track :
       {"timber_falls", "lighthouse_point", "midnight_boulevard", "starlight_circuit"}) {
    for (const char* car : {"", "bull"}) races.push_back({track, car});
  }
  return races;
}

INSTANTIATE_TEST_SUITE_P(Tracks, SelfSteeringTest, testing::ValuesIn(EveryCityTrackWithEachCar()),
                         [](const auto& info) {
                           return fmt::format("{}_{}", info.param.track,
                                              *info.param.car ? info.param.car : "first_car");
                         });

}  // namespace
}  // namespace game
