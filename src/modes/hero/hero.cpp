#include "modes/hero/hero.h"

#include "engine/content/schema.h"
#include "engine/render/renderer.h"
#include "framework/flow/game_controller.h"
#include "modes/game_mode_base.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/game_info.h"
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
  AddNameFloater();
}

void Hero::AddNameFloater() {
  const Template<>& prefab = GameInfo::Instance().playerNameFloaterPrefab;
  if (!prefab || !vehicle || !vehicle->bodySyncTransform) return;
  // Just over the roof.
  constexpr float kAboveRoof = 1.5f;
  float height = kAboveRoof;
  if (const Ref<Renderer> model =
          vehicle->hull ? vehicle->hull->GetComponentInChildren<Renderer>() : nullptr) {
    height += model->WorldBounds().Size().y;
  }
  constexpr Vec2 kNameScreenOffset{0, 48};
  nameFloater = FloaterRenderer::AddFloater<FloaterText>(prefab, vehicle->bodySyncTransform,
                                                         kUp * height, kNameScreenOffset);
  if (nameFloater) nameFloater->SetString(matchPlayer ? matchPlayer->name : std::string());
  AddResultFloaters(kUp * height);
}

void Hero::OnDestroy() {
  if (nameFloater) FloaterRenderer::RemoveFloater(nameFloater);
  RemoveResultFloaters();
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
