#include "modes/hero/hero.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "modes/game_mode_base.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// The component id of a held power-up, where none is held.
constexpr std::int32_t kNoPowerup = -1;

}  // namespace

void Hero::Describe(Schema<Hero>& schema) { schema.Extends<net::NetworkComponent>(); }

void Hero::OnCreate() {
  vehicle = GetComponent<VehicleController>();
  // TODO(Ability): an instance of ultimatePrefab under the vehicle's bodySyncTransform.
}

void Hero::OnStart() {
  if (!GameController::IsRacing()) return;
  if (const Ref<GameModeBase> mode = GameModeBase::Instance)
    matchPlayer = mode->Match().FindPlayer(owner);
  // TODO(FloaterRenderer): the name floater over the car, and for the local human the score or
  // lap-time floater that the mode's scoreType asks for.
}

void Hero::OnDestroy() {
  // TODO(FloaterRenderer): remove the floaters.
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  if (mode && vehicle) mode->OnPlayerDestroyed(vehicle->owner);
}

// TODO(Ability): trigger the held power-up, and empty the slot when it took.
void Hero::UsePowerup() {}

// TODO(Ability): trigger the ultimate unless its effect has started.
void Hero::UseUltimate() {}

// TODO(Ability): whether a power-up is held.
bool Hero::HoldsPowerup() const { return false; }

// TODO(Ability): whether the car has an ultimate.
bool Hero::HasUltimate() const { return false; }

void Hero::Serialize(net::NetworkWriter& writer) { writer.Put<std::int32_t>(kNoPowerup); }

// TODO(Ability): the id resolves the held power-up through the scene.
void Hero::Deserialize(net::NetworkReader& reader, net::PlayerId /*sender*/) {
  reader.Get<std::int32_t>();
}

}  // namespace game
