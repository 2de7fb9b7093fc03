/*
 * Sets up a small race on a loaded track and keeps its standings. `Begin` must come first: it
 * loads the level, creates the match and schedules `UpdatePositions`. The methods that add cars
 * then fill `cars`, and those on the grid get the shared `hold` on engine and steering, which is
 * false until `Start` sets it. Progress is counted in laps along the road, and the lap and entrant
 * queries read what the last update left there.
 */
#include "support/test_race.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/flow/game_controller.h"
#include "modes/loading/level_loader.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "online/game_info.h"
#include "online/items/vehicle_definition.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/entry/race_controller.h"
#include "racing/vehicle/road_lookup.h"
#include "racing/vehicle/vehicle_controller.h"

namespace test {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using game::GameController;
using game::VehicleController;

double RoadFraction(Vec3 point) { return game::FindRoad()->Project(point).fraction; }

/// From the front.
std::vector<Ref<SceneObject>> GridSlots() {
  // Sorting by road fraction makes slot 0 the one furthest along, whatever order the scene lists
  // them in. This needs the whole grid to lie on one side of the point where the fraction wraps
  // from 1 to 0.
  std::vector<Ref<SceneObject>> slots = engine::FindObject("StartingGrid")->Children();
  std::ranges::sort(slots, std::greater{},
                    [](auto slot) { return RoadFraction(slot->Position()); });
  return slots;
}

engine::Color PaintOf(net::PlayerId owner) {
  const engine::Color paints[] = {{1, 0.8f, 0.13f},
                                  {0.94f, 0.25f, 0.23f},
                                  {0.17f, 0.53f, 0.95f},
                                  {0.22f, 0.74f, 0.34f},
                                  {0.59f, 0.35f, 0.9f}};
  // The human takes the first paint and the others share the remaining four: owners 2, 3, 4 and 5
  // get indices 3, 4, 1 and 2, and owner 6 gets 3 again.
  return paints[owner == TestRace::kHuman ? 0 : 1 + owner % 4];
}

}  // namespace

TestRace& TestRace::Begin(TestGame& game, const std::string& track) {
  const auto isIdle = [] {
    const Ref<GameController> flow = GameController::instance;
    return flow && flow->initialized && !flow->IsLoadingLevel();
  };
  game.RunUntil(isIdle);
  net::Network::SetMode(net::NetworkMode::Local);
  *net::Network::playerId = kHuman;
  // This match stands in for the track's own mode.
  const Ref<game::LevelLoader> loader = engine::FindComponent<game::LevelLoader>();
  // Stays disabled through all the frames of the load, and is enabled again only once the game is
  // idle.
  loader->SetEnabled(false);
  GameController::instance->LoadRacing(track);
  game.RunUntil(isIdle);
  loader->SetEnabled(true);

  const Ref<TestRace> match = SceneObject::Create("Race")->AddComponent<TestRace>();
  current = match;
  // As often as the racing mode ranks its cars, which is all that the bots' rubber band reads.
  const float interval = game::RaceController::instance
                             ? game::RaceController::instance->racePositionUpdateInterval
                             : 0.1f;
  match->CallEvery(0, interval, [&match = *match] { match.UpdatePositions(); });
  // The slots are sorted from the front, so the last one is the rear of the grid.
  match->race.gridStart = RoadFraction(GridSlots().back()->Position());
  return *match;
}

TestRace::Car& TestRace::Add(net::PlayerId owner, Vec3 position, engine::Quat rotation) {
  const Ref<game::VehicleDefinition> definition = game::GameInfo::Instance().defaultVehicle;
  const Ref<SceneObject> object =
      engine::Instantiate(definition->vehiclePrefab, position, rotation);
  for (const auto& component : object->GetComponentsInChildren<net::NetworkComponent>()) {
    net::Network::Scene()->RegisterComponent(*component);
    component->owner = owner;
  }

  // A deque keeps references to its elements valid as it grows at the end. The reset callback
  // below and the callers of the Add methods hold such references.
  Car& car = cars.emplace_back(object->GetComponent<VehicleController>());
  car.entrant.splinePosition = RoadFraction(position);
  car.entrant.racePosition = car.entrant.splinePosition;
  car.vehicle->definition = definition;
  car.vehicle->downforce = {0, -80, 0};
  car.vehicle->bodyRenderer->color = PaintOf(owner);
  ListenWhileAlive(car.vehicle->onReset, [&car] { ++car.resets; });
  return car;
}

TestRace::Car& TestRace::AddParked(Vec3 position) { return Add(kHuman, position, {}); }

TestRace::Car& TestRace::AddOnGrid(net::PlayerId owner, int slot) {
  const Ref<SceneObject> place = GridSlots().at(slot);
  Car& car = Add(owner, place->Position() + engine::kUp * 0.2f, place->Rotation());
  car.entrant.startingGridNumber = slot;
  car.vehicle->enableEngine.AddModifier(hold);
  car.vehicle->enableSteering.AddModifier(hold);
  return car;
}

TestRace::Car& TestRace::AddBot(int slot, float strength) {
  // Slots 0 to 6 give ids 2 to 8, so a bot never shares the human's id.
  const auto id = static_cast<net::PlayerId>(kHuman + 1 + slot);
  net::Network::AddLocalBot(id);
  Car& car = AddOnGrid(id, slot);
  VehicleController& vehicle = *car.vehicle;
  // `Add` has already handed out owners to the prefab's components, so one added afterwards needs
  // its own.
  vehicle.Object().AddComponent<game::VehicleAI>()->owner = id;
  // A strength of 2 makes this 2.25, and so a top speed of 112.5.
  const float league = 1.125f * strength;
  vehicle.acceleration = 75 * league;
  vehicle.maxSpeed = 50 * league;
  vehicle.wheelFriction = vehicle.steerForce = 70 * league;
  return car;
}

TestRace::Car& TestRace::AddHuman(int slot, float strength) {
  Car& car = AddOnGrid(kHuman, slot);
  VehicleController& vehicle = *car.vehicle;
  const auto driver = vehicle.Object().AddComponent<game::PlayerVehicleController>();
  driver->owner = kHuman;
  driver->EnableAutoDrive(game::PlayerVehicleController::DriveMode::ASSIST);
  driver->carStats = {66 * strength, 77 * strength, 0.66f * strength};
  vehicle.steerForce = 55 * strength;
  vehicle.maxTurnSpeed = 5.5f * strength;
  // This and the damping below stay the same at any strength, unlike the stats above.
  vehicle.slipFriction = 0.3f;
  vehicle.wheelSideDamping.baseValue = 1;
  return car;
}

// Bots fill slots 0 to 6 and the human takes slot 7. A track with fewer than eight slots makes
// `at` throw in `AddOnGrid`.
TestRace::Car& TestRace::FillGrid(float botStrength, float humanStrength) {
  for (int slot = 0; slot < kGridSlots - 1; ++slot) AddBot(slot, botStrength);
  return AddHuman(kGridSlots - 1, humanStrength);
}

void TestRace::Start() {
  race.isRunning = true;
  hold.value = true;
}

void TestRace::OnUpdate() {
  if (race.isRunning) race.timer += engine::Time::Delta();
}

// Adds the shortest way round since the last update, so crossing the line counts forwards and
// backwards alike. From 0.97 to 0.02 the remainder of -0.95 is 0.05, which takes a `racePosition`
// of 0.97 to 1.02 and the lap to 1. A car must cover less than half the road between two updates,
// or the step is taken for one in the other direction.
void TestRace::UpdatePositions() {
  for (Car& car : cars) {
    Entrant& entrant = car.entrant;
    const double fraction = car.vehicle->GetCurrentSplinePosition();
    entrant.racePosition += std::remainder(fraction - entrant.splinePosition, 1.0);
    entrant.splinePosition = fraction;
    entrant.currentLap = static_cast<int>(entrant.racePosition);
    if (car.vehicle->owner == kHuman) race.lastHumanPosition = entrant.racePosition;
  }
}

// Cars start at a fraction such as 0.97 and reach 1 on first crossing the line, so 1 is taken off:
// 2.5 means one and a half laps. It is slightly negative on the grid, and infinite without cars.
double TestRace::LapsOfLast() const {
  double last = engine::kInfinity;
  for (const Car& car : cars) last = std::min(last, car.entrant.racePosition - 1);
  return last;
}

// Parked cars share the human's id, so the one added first is found. An unknown player gets a
// default entrant.
TestRace::Entrant TestRace::GetEntrant(net::PlayerId player) const {
  const auto car =
      std::ranges::find(cars, player, [](const Car& each) { return each.vehicle->owner; });
  return car == cars.end() ? Entrant{} : car->entrant;
}

double TestRace::GetResetPosition(const VehicleController& vehicle) {
  return vehicle.GetCurrentSplinePosition();
}

void TestRace::LookFromBehind(const Car& car) {
  const SceneObject& model = *car.vehicle->bodySyncTransform;
  // The forward part gives a standing car a direction. At speed the velocity outweighs it, so in a
  // slide the camera follows the travel and not the nose.
  const Vec3 travel = engine::Normalized(car.vehicle->body->Velocity() + model.Forward() * 5.0f);
  SceneObject& camera = engine::Camera::Main()->Object();
  camera.SetPosition(model.Position() - travel * 10.5f + engine::kUp * 5.5f);
  camera.LookAt(model.Position() + travel * 12.0f);
}

}  // namespace test
