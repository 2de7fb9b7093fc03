/*
 * Sets up an arena in the network's local mode, with one car for the local human and one for a
 * local bot at each target place. OnCreate chooses the mode, then OnStart makes the cars through
 * SpawnCar, which NextCar uses again to replace the human's. The actions and the readout work on
 * the cars kept in `human` and `targets`, and pass over an empty reference.
 */
#include "support/arena_proving_ground.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "modes/abilities/ability.h"
#include "modes/health/destroyable_object.h"
#include "modes/hero/hero.h"
#include "net/bodies/sync_transform.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/cameras/follow_body.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/vehicle/vehicle_controller.h"

namespace test {

using engine::Ref;
using engine::SceneObject;

void ArenaProvingGround::Describe(engine::Schema<ArenaProvingGround>& schema) {
  schema.Required("vehicles", &ArenaProvingGround::vehicles);
  schema.Required("powerups", &ArenaProvingGround::powerups);
  schema.Required("humanPlace", &ArenaProvingGround::humanPlace);
  schema.Field("targetPlaces", &ArenaProvingGround::targetPlaces);
  schema.Action("Give", &ArenaProvingGround::Give);
  schema.Action("ChargeUltimate", &ArenaProvingGround::ChargeUltimate);
  schema.Action("NextCar", &ArenaProvingGround::NextCar);
  schema.Action("HurtTargets", &ArenaProvingGround::HurtTargets);
  schema.Readout("carsOnTheirWheels", &ArenaProvingGround::CarsOnTheirWheels);
}

// Before the network looks at the new scene, so that it makes this client the host of a local one.
void ArenaProvingGround::OnCreate() { net::Network::SetMode(net::NetworkMode::Local); }

void ArenaProvingGround::OnStart() {
  // `at` throws when `vehicles` is empty, so the remainder by its size below never divides by
  // zero.
  human = SpawnCar(*net::Network::playerId, vehicles.at(0), humanPlace);
  for (size_t i = 0; i < targetPlaces.size(); ++i) {
    const auto bot = static_cast<net::PlayerId>(kFirstBot + i);
    net::Network::AddLocalBot(bot);
    // Targets start one vehicle after the human's and wrap round: with three vehicles, targets 0,
    // 1 and 2 get vehicles 1, 2 and 0, under the ids 10, 11 and 12.
    targets.push_back(SpawnCar(bot, vehicles[(i + 1) % vehicles.size()], targetPlaces[i]));
  }
}

Ref<SceneObject> ArenaProvingGround::SpawnCar(net::PlayerId owner, const engine::Template<>& prefab,
                                              Ref<SceneObject> place) {
  // Nobody else sees this scene, so the cars are made here alone, as a match's own would be.
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  const Ref<SceneObject> car = engine::Instantiate(prefab, place->Position(), place->Rotation());
  for (const Ref<net::NetworkComponent>& component :
       car->GetComponentsInChildren<net::NetworkComponent>()) {
    // Set before registration, so that the scene never receives a component that still lacks its
    // owner.
    component->owner = owner;
    scene->RegisterComponent(*component);
  }
  scene->SetPlayerObject(owner, car);
  // A bot's car is finished here: it gets no player controls, and the camera stays off it.
  if (!net::Network::IsLocalHumanPlayer(owner)) return car;
  car->AddComponent<game::PlayerVehicleController>()->owner = owner;
  const Ref<game::VehicleController> vehicle = car->GetComponent<game::VehicleController>();
  // The camera is optional. NextCar comes through here too, which turns the camera from the
  // destroyed car to the new one.
  if (const Ref<game::FollowBody> rig = engine::FindComponent<game::FollowBody>()) {
    rig->targetBody = vehicle->body;
    rig->targetTransform = vehicle->bodySyncTransform->GetComponent<net::SyncTransform>();
  }
  return car;
}

Ref<game::Hero> ArenaProvingGround::HumanHero() const {
  return human ? human->GetComponent<game::Hero>() : nullptr;
}

std::vector<Ref<SceneObject>> ArenaProvingGround::Targets() const { return targets; }

int ArenaProvingGround::CarsOnTheirWheels() const {
  std::vector<Ref<SceneObject>> cars = targets;
  cars.push_back(human);
  constexpr float kUpright = 0.8f;
  return static_cast<int>(std::ranges::count_if(cars, [](const Ref<SceneObject>& car) {
    const Ref<game::VehicleController> vehicle =
        car ? car->GetComponent<game::VehicleController>() : nullptr;
    // The height of the car's own up direction is the cosine of its tilt: 30 degrees gives about
    // 0.87 and counts, 45 gives about 0.71 and does not.
    return vehicle && vehicle->body && (vehicle->body->Rotation() * engine::kUp).y > kUpright;
  }));
}

void ArenaProvingGround::Give(int index) {
  // An index outside `powerups`, negative ones included, throws, but only while there is a hero to
  // receive it.
  if (const Ref<game::Hero> hero = HumanHero()) hero->SetPowerup(powerups.at(index));
}

void ArenaProvingGround::ChargeUltimate() {
  const Ref<game::Hero> hero = HumanHero();
  if (hero && hero->ultimate) hero->ultimate->cooldownPhase = 1;
}

void ArenaProvingGround::HurtTargets() {
  constexpr float kHurt = 45;
  for (const Ref<SceneObject>& target : targets) {
    const Ref<game::DestroyableObject> health =
        target ? target->GetComponentInChildren<game::DestroyableObject>() : nullptr;
    if (health) health->TakeDamage(kHurt);
  }
}

void ArenaProvingGround::NextCar() {
  // The old car goes first, since the new one takes the same place and the same player id.
  if (human) human->DestroyNow();
  humanVehicle = (humanVehicle + 1) % static_cast<int>(vehicles.size());
  human = SpawnCar(*net::Network::playerId, vehicles[humanVehicle], humanPlace);
}

}  // namespace test
