/*
 * Runs a car's ability from request to cooldown, as a small state machine stepped by OnUpdate. On
 * the owner, Trigger sets isEffectStarted, plays the build effect and starts a countdown;
 * StartEffect then makes the effect active, and EndEffect follows once effectTimer reaches
 * effectDuration. The dirty bit set at the trigger and at the timed end sends isEffectStarted to
 * the other peers, where Deserialize drives the same start and end. Both zero the cooldown, which
 * refills while no effect is active.
 */
#include "modes/abilities/ability.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "framework/assets/scriptable_event.h"
#include "modes/abilities/owner_check.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/vehicle/vehicle_controller.h"
#include "services/audio/powerup_sfx.h"

namespace game {
namespace {

/// Below this a cooldown is none.
constexpr float kNoCooldown = 0.01f;

// Inactive children count too, so a networked part that starts switched off still marks the effect
// as networked.
bool CarriesNetworkComponent(const Template<>& effect) {
  return bool(effect->GetComponentInChildren<net::NetworkComponent>(Inactive::Include));
}

void DestroyWhenParticlesEnd(SceneObject& effect) {
  if (const Ref<ParticleSystem> particles = effect.GetComponent<ParticleSystem>()) {
    particles->stopAction = ParticleSystem::StopAction::Destroy;
  }
}

}  // namespace

void Ability::Describe(Schema<Ability>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("title", &Ability::title);
  schema.Field("icon", &Ability::icon);
  schema.Field("events", &Ability::events);
  schema.Field("cooldownPhase", &Ability::cooldownPhase);
  schema.Field("cooldownDuration", &Ability::cooldownDuration);
  schema.Field("effectDuration", &Ability::effectDuration);
  schema.Field("sfxSource", &Ability::sfxSource);
  schema.Field("buildEffect", &Ability::buildEffect);
  schema.Field("buildEffectSpace", &Ability::buildEffectSpace);
  schema.Field("startEffect", &Ability::startEffect);
  schema.Field("startEffectSpace", &Ability::startEffectSpace);
  schema.Field("endEffect", &Ability::endEffect);
  schema.Field("endEffectSpace", &Ability::endEffectSpace);
  schema.Field("triggerDelay", &Ability::triggerDelay);
  schema.Field("destroyWhenDone", &Ability::destroyWhenDone);
  schema.Readout("cooldownPhase", [](const Ability& ability) { return ability.cooldownPhase; });
  schema.Readout("isEffectActive", &Ability::IsEffectActive);
}

void Ability::OnCreate() {
  vehicle = Object().Root().GetComponent<VehicleController>();
  isEffectActive = false;
  effectTimer = 0;
  if (sfxSource) {
    powerupSfx = sfxSource->GetComponent<PowerupSfx>();
    if (powerupSfx) {
      buildSfx = powerupSfx->buildSfx;
      startSfx = powerupSfx->startSfx;
      endSfx = powerupSfx->endSfx;
    }
  }
}

bool Ability::OwnsVehicle() const { return vehicle && vehicle->IsLocalPlayer(); }

SceneObject* Ability::BodyObject() const {
  return vehicle && vehicle->body ? &vehicle->body->Object() : nullptr;
}

bool Ability::Trigger() {
  if (!IsLocalPlayer()) return false;
  if (cooldownDuration > kNoCooldown && cooldownPhase < 1) return false;
  if (isEffectStarted) return false;
  // Set before the countdown, so that a second request during the delay is refused.
  isEffectStarted = true;
  if (IsLocalHumanPlayer()) {
    for (const Ref<ScriptableEvent>& event : events) {
      if (event) event->Invoke();
    }
  }
  StartEffectAfterDelay(triggerDelay);
  networkBitsDirty = 1;
  return true;
}

void Ability::StartEffectAfterDelay(float delay) {
  buildEffectInstance = InstantiateEffect(buildEffect, buildEffectSpace);
  PlaySound(buildSfx);
  startCountdownTimer = delay;
  if (delay <= 0) {
    StartEffect();
    // A late start shortens what is left of the effect.
    effectTimer = -delay;
  }
}

void Ability::OnUpdate() {
  const float delta = Time::Delta();
  if (isEffectActive) {
    effectTimer += delta;
    // Other peers count on past the duration until the owner's flag ends the effect.
    if (effectTimer >= effectDuration && IsLocalPlayer()) {
      EndEffect();
      networkBitsDirty = 1;
    }
  } else {
    // With a cooldownDuration of 10, a frame of 0.5 seconds adds 0.05; a duration of zero skips
    // the division and is ready at once.
    cooldownPhase = cooldownDuration > 0 ? Clamp01(cooldownPhase + delta / cooldownDuration) : 1;
  }
  if (startCountdownTimer > 0) {
    startCountdownTimer -= delta;
    if (startCountdownTimer <= 0 && !isEffectActive) StartEffect();
  }
}

void Ability::StartEffect() {
  startEffectInstance = InstantiateEffect(startEffect, startEffectSpace);
  cooldownPhase = 0;
  effectTimer = 0;
  startCountdownTimer = -1;
  isEffectActive = true;
  PlaySound(startSfx);
}

void Ability::EndEffect() {
  endEffectInstance = InstantiateEffect(endEffect, endEffectSpace);
  PlaySound(endSfx);
  isEffectStarted = false;
  isEffectActive = false;
  cooldownPhase = 0;
  effectTimer = 0;
  startCountdownTimer = -1;
  // Raised after the state is reset, so that subscribers find the ability already ended.
  OnEffectEnded.Raise();
  if (!destroyWhenDone) return;
  ReleaseSounds();
  StartRoutine(DestroyAbility());
}

// It has handed them to the car or left them in the world, where they would outlast it.
void Ability::ReleaseSounds() {
  // The routine runs on powerupSfx because this ability is about to be destroyed.
  if (destroyWhenDone && powerupSfx) powerupSfx->StartRoutine(powerupSfx->DestroyWhenDone());
}

void Ability::PlaySound(const Ref<AudioSource>& sound) const {
  if (sound) sound->Play();
}

Ref<SceneObject> Ability::InstantiateEffect(const Template<>& effect, Space space) {
  const Ref<SceneObject> bodyTransform = vehicle ? vehicle->bodySyncTransform : nullptr;
  // The sounds move to the car before the effect is checked, so they play there even when no
  // effect is set.
  if (sfxSource && bodyTransform) {
    sfxSource->SetParent(bodyTransform, Keep::LocalPose);
    sfxSource->SetLocalPosition({});
  }
  if (!effect || !bodyTransform) return {};

  Ref<SceneObject> instance;
  if (space == Space::Self) {
    instance = Instantiate(effect, bodyTransform);
    instance->SetActive(true);
  } else {
    // A networked effect is spawned by the owner through the scene; on other peers, or without a
    // scene, the returned reference is empty.
    if (!CarriesNetworkComponent(effect)) {
      // It takes its place from the body, then is detached so that the car can drive away from it.
      instance = Instantiate(effect, bodyTransform);
      instance->SetActive(true);
      instance->SetParent(nullptr);
    } else if (IsLocalPlayer() && net::Network::Scene()) {
      instance = net::Network::Scene()->Instantiate(
          owner, effect,
          {.position = bodyTransform->Position(), .rotation = bodyTransform->Rotation()});
    }
    if (sfxSource) {
      sfxSource->SetParent(nullptr);
      sfxSource->SetPosition(bodyTransform->Position());
    }
  }
  if (instance) DestroyWhenParticlesEnd(*instance);
  return instance;
}

Routine Ability::DestroyAbility() {
  // The wait lets a subclass finish its own EndEffect, which runs after the base's, before the
  // object goes.
  co_await EndOfFrame();
  if (!IsLocalPlayer()) co_return;
  if (const Ref<net::NetworkScene> scene = net::Network::Scene()) {
    scene->DestroyNetworkObject(&Object());
  } else {
    Object().Destroy();
  }
}

void Ability::Serialize(net::NetworkWriter& writer) { writer.Put<bool>(isEffectStarted); }

void Ability::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  // Read before the sender is checked, so that a refused record is still consumed.
  const bool started = reader.Get<bool>();
  if (!IsSentByOwner(owner, sender)) return;
  if (started) {
    // The countdown never starts a second effect, and neither does a repeated flag.
    if (!isEffectStarted && !isEffectActive) StartEffectAfterDelay(triggerDelay);
    return;
  }
  // An end that arrives during the countdown plays the start first, so that StartEffect and
  // EndEffect stay paired in subclasses.
  if (!isEffectActive && startCountdownTimer > 0) StartEffect();
  if (isEffectActive) EndEffect();
}

}  // namespace game
