/*
 * Keeps a car's power-up and ultimate, and stands the driver's name and the other floaters over
 * its roof. SetPowerup makes the held object and marks the component for sending; Serialize passes
 * on its component id, and a receiving peer looks that id up in ResolvePowerup until the object is
 * found. The reference and the id therefore have to change together. Floaters are made in OnStart
 * during a race, raised in OnLateUpdate and removed in OnDestroy.
 */
#include "modes/hero/hero.h"

#include "engine/content/schema.h"
#include "engine/render/mesh_renderer.h"
#include "framework/flow/game_controller.h"
#include "modes/abilities/ability.h"
#include "modes/abilities/owner_check.h"
#include "modes/attachments/attachment_handler.h"
#include "modes/game_mode_base.h"
#include "modes/health/destroyable_object.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/game_info.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// The component id of a held power-up, where none is held.
constexpr std::int32_t kNoPowerup = -1;
/// Where a car wears a crown, the race leader's or crown tag's.
constexpr std::string_view kHatSlot = "Hat";

}  // namespace

void Hero::Describe(Schema<Hero>& schema) {
  schema.Extends<net::NetworkComponent>();
  schema.Field("ultimatePrefab", &Hero::ultimatePrefab);
}

void Hero::OnCreate() {
  vehicle = GetComponent<VehicleController>();
  // Made while the car is, so that the network scene counts it among the car's components.
  if (ultimatePrefab && vehicle && vehicle->bodySyncTransform) {
    ultimate = Instantiate(ultimatePrefab, vehicle->bodySyncTransform);
  }
}

void Hero::OnStart() {
  // Outside a race no floaters are made, and the missing name floater later stops
  // StandFloatersOverWhatItWears at its first check.
  if (!GameController::IsRacing()) return;
  if (const Ref<GameModeBase> mode = GameModeBase::Instance)
    matchPlayer = mode->Match().FindPlayer(owner);
  AddNameFloater();
}

void Hero::AddNameFloater() {
  const Template<>& prefab = GameInfo::Instance().playerNameFloaterPrefab;
  if (!prefab || !vehicle || !vehicle->bodySyncTransform) return;
  // From the point just over the roof, whatever the car's height, the name stands on it, and
  // the health bars, then the score or lap time, stand on the name.
  constexpr Vec2 kNameScreenOffset{0, 16};
  const SceneObject& body = *vehicle->bodySyncTransform;
  // A vehicle without a hull has its floaters at the body's own height.
  const float height = vehicle->hull ? FloaterRenderer::HeightOnTop(*vehicle->hull, body) : 0;
  roofHeight = height;
  if (const Ref<AttachmentHandler> slots = GetComponent<AttachmentHandler>()) {
    hatSlot = slots->GetSlot(kHatSlot);
  }
  health = Object().GetComponentInChildren<DestroyableObject>();
  nameFloater = FloaterRenderer::AddFloater<FloaterText>(prefab, vehicle->bodySyncTransform,
                                                         kUp * height, kNameScreenOffset);
  if (nameFloater) nameFloater->SetString(matchPlayer ? matchPlayer->name : std::string());
  // Relies on the checks above for the vehicle and its body.
  AddResultFloaters(kUp * height);
}

void Hero::OnUpdate() { ResolvePowerup(); }

// Before the floaters are placed.
void Hero::OnLateUpdate() { StandFloatersOverWhatItWears(); }

void Hero::StandFloatersOverWhatItWears() {
  if (!nameFloater || !hatSlot) return;
  const SceneObject& body = *vehicle->bodySyncTransform;
  // Starts from the bare roof each frame, so the floaters come down again when a crown is taken
  // off. With the roof at 1.5 and a crown reaching 2, the floaters stand at 2 and the bars are
  // lifted by 0.5.
  float height = roofHeight;
  for (const Ref<MeshRenderer>& worn : hatSlot->GetComponentsInChildren<MeshRenderer>()) {
    height = std::max(height, FloaterRenderer::HeightOnTop(worn->Object(), body));
  }
  for (const Ref<FloaterText>& floater : {nameFloater, scoreGainFloater, timeAttackFloater}) {
    if (floater) floater->worldOffset.y = height;
  }
  if (health) health->LiftBars(height - roofHeight);
}

void Hero::ResolvePowerup() {
  // The id may arrive before the object it names, so OnUpdate calls this again until the lookup
  // succeeds.
  if (powerupId == kNoPowerup || powerup) return;
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    powerup = scene->GetNetworkComponentById(powerupId).As<Ability>();
  }
}

Ref<Ability> Hero::Powerup() const { return powerup; }

void Hero::OnDestroy() {
  if (nameFloater) FloaterRenderer::RemoveFloater(nameFloater);
  RemoveResultFloaters();
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  if (mode && vehicle) mode->OnPlayerDestroyed(vehicle->owner);
}

void Hero::UsePowerup() {
  if (!powerup || powerup->IsEffectStarted()) return;
  // It runs on by itself, and removes itself after its effect.
  if (powerup->Trigger()) {
    powerup = nullptr;
    powerupId = kNoPowerup;
  }
}

void Hero::UseUltimate() {
  // Unlike a power-up, the ultimate is kept after use and can be triggered again once its effect
  // is no longer under way.
  if (ultimate && !ultimate->IsEffectStarted()) ultimate->Trigger();
}

void Hero::SetPowerup(const Template<Ability>& prefab) {
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (powerup) {
    // In a network scene the object is destroyed through the scene, as it was made through it
    // below; without one it is a plain local object.
    if (scene) {
      scene->DestroyNetworkObject(&powerup->Object());
    } else {
      powerup->Object().Destroy();
    }
  }
  powerup = nullptr;
  powerupId = kNoPowerup;
  if (prefab && vehicle) {
    Ref<SceneObject> object;
    if (scene) {
      object =
          scene->Instantiate(vehicle->owner, Template<>(&prefab->Object()), {.parent = vehicle});
    } else {
      object = Instantiate(Template<>(&prefab->Object()), &Object());
    }
    // An object without an Ability leaves the slot empty, with the id at -1.
    if (object) powerup = object->GetComponent<Ability>();
    if (powerup) powerupId = powerup->id;
  }
  // Set for an emptied slot too, so that other peers learn of the -1. The whole state is one id,
  // so no separate bits are needed.
  networkBitsDirty = 1;
}

void Hero::Serialize(net::NetworkWriter& writer) {
  // A peer that knows the id but has not found the object yet still passes the id on.
  writer.Put<std::int32_t>(powerup ? powerup->id : powerupId);
}

void Hero::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  // Read before the sender is checked, so that a refused message is consumed as well.
  const std::int32_t id = reader.Get<std::int32_t>();
  if (!IsSentByOwner(owner, sender)) return;
  powerupId = id;
  // ResolvePowerup returns early while a reference is held, so the old one must go before the new
  // id is looked up.
  powerup = nullptr;
  ResolvePowerup();
}

}  // namespace game
