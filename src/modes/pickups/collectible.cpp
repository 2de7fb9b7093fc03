/*
 * Runs the boxes that give a car a power-up on contact and return after a delay, and simpler
 * pick-ups that add to a score and vanish. For a box, contact leads to Collect, which acts only
 * for a car driven on this peer, takes over ownership and moves the state to WaitingForRespawn.
 * Renderer, collider and effects follow the state in SetState, which also marks a locally owned
 * box for sending. Deserialize feeds a received state through the same SetState, so each peer
 * shows the change and counts down the respawn itself.
 */
#include "modes/pickups/collectible.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/assets/scriptable_event.h"
#include "modes/abilities/ability.h"
#include "modes/game_mode_base.h"
#include "modes/hero/hero.h"
#include "modes/pickups/random_powerup_weights.h"
#include "net/session/network.h"
#include "online/game_info.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

void Show(const Ref<SceneObject>& effect, const Ref<AudioSource>& sound) {
  if (effect) {
    effect->SetActive(true);
    for (const Ref<ParticleSystem>& particles : effect->GetComponentsInChildren<ParticleSystem>()) {
      particles->Play();
    }
  }
  if (sound) sound->Play();
}

/// The hero of a car that this peer drives, whose collider this is.
Ref<Hero> OurHero(const Collider& other) {
  const Ref<Hero> hero = other.Object().GetComponentInParent<Hero>();
  // Each peer tests only its own car, so a pick-up is decided where the car is driven and not by
  // every peer that sees the contact.
  if (!hero || !hero->vehicle || !hero->vehicle->IsLocalPlayer()) return nullptr;
  return hero;
}

}  // namespace

void Collectible::Describe(Schema<Collectible>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("collectEvent", &Collectible::collectEvent);
  schema.Field("respawnDelay", &Collectible::respawnDelay);
  schema.Field("powerups", &Collectible::powerups);
  schema.Field("activeEffect", &Collectible::activeEffect);
  schema.Field("collectEffect", &Collectible::collectEffect);
  schema.Field("spawnEffect", &Collectible::spawnEffect);
  schema.Field("activeSfx", &Collectible::activeSfx);
  schema.Field("collectSfx", &Collectible::collectSfx);
  schema.Field("spawnSfx", &Collectible::spawnSfx);
  schema.Field("myRenderer", &Collectible::myRenderer);
  schema.Readout("state", &Collectible::GetState);
}

void Collectible::OnCreate() {
  // The state is marked for sending when it is set, not continuously, so a lost or reordered
  // message could leave the box wrong on another peer.
  preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered;
  myCollider = GetComponent<Collider>();
  // A renderer set in the content takes precedence over the one on this object.
  if (!myRenderer) myRenderer = GetComponent<Renderer>();
}

void Collectible::OnStart() { SetState(State::Ready); }

void Collectible::SetState(State value) {
  const State previous = state;
  const bool ready = value == State::Ready;
  if (myRenderer) myRenderer->SetEnabled(ready);
  if (myCollider) myCollider->SetEnabled(ready);
  if (ready) {
    // The spawn effect belongs to a return: a box that starts out, or is told Ready twice, does
    // not play it.
    if (previous != State::Uninitialized && previous != State::Ready) Show(spawnEffect, spawnSfx);
    Show(activeEffect, activeSfx);
  } else if (value == State::WaitingForRespawn) {
    if (activeEffect) activeEffect->SetActive(false);
    // Only the step out of Ready starts the timer and plays the effects, so a repeated message
    // does not prolong the wait.
    if (previous == State::Ready) {
      Show(collectEffect, collectSfx);
      respawnTimer = respawnDelay;
    }
  }
  state = value;
  if (IsLocalPlayer()) networkBitsDirty = 1;
}

void Collectible::OnUpdate() {
  // A negative timer means idle. A respawnDelay of 0 still gets past this test, and the box
  // returns on the next update.
  if (respawnTimer < 0) return;
  respawnTimer -= Time::Delta();
  // When another peer's message has already made the box Ready, the timer just runs out without a
  // second spawn.
  if (respawnTimer <= 0 && state == State::WaitingForRespawn) {
    respawnTimer = -1;
    SetState(State::Ready);
  }
}

void Collectible::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) Collect(*collision.collider);
}

// Gives a contact that was turned away on entering, for instance because no power-up could be
// picked, another try while it lasts.
void Collectible::OnCollisionStay(const Collision& collision) {
  if (collision.collider) Collect(*collision.collider);
}

void Collectible::Collect(Collider& other) {
  if (state != State::Ready) return;
  const Ref<Hero> hero = OurHero(other);
  if (!hero) return;
  const net::PlayerId player = hero->vehicle->owner;
  const Template<Ability> powerup = PickPowerup(player);
  // With nothing to give, the box stays Ready and keeps its owner.
  if (!powerup) return;
  // Comes before SetState, whose IsLocalPlayer test decides whether the new state is sent.
  owner = player;
  if (collectEvent) collectEvent->Invoke();
  hero->SetPowerup(powerup);
  SetState(State::WaitingForRespawn);
}

Template<Ability> Collectible::PickPowerup(net::PlayerId player) const {
  // The box's own list wins over the shared table, and each entry has its turn by index; standing
  // in the race matters only for the table.
  if (!powerups.empty()) {
    return powerups[Random::Shared().Range(0, static_cast<int>(powerups.size()))];
  }
  const Ref<RandomPowerupWeights> table = GameInfo::Instance().randomPowerupWeights;
  if (!table) return {};
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  // A player outside the roster counts as one behind the last.
  const int standing = mode ? mode->Match().GetPlayerPosition(player) : 1;
  return table->GetPowerup(standing);
}

void Collectible::Serialize(net::NetworkWriter& writer) {
  writer.Put<std::uint8_t>(static_cast<std::uint8_t>(state));
}

// Any member may take a box, so any member may speak for it.
void Collectible::Deserialize(net::NetworkReader& reader, net::PlayerId sender) {
  const auto value = reader.Get<std::uint8_t>();
  // Checked before the cast; WaitingForRespawn is the highest state, so one added after it must
  // move this bound.
  if (value > static_cast<std::uint8_t>(State::WaitingForRespawn)) {
    throw net::WireError("a power-up box has no such state");
  }
  // Ownership passes to the sender before SetState runs, so that its test for a local owner sees
  // the new one.
  owner = sender;
  SetState(static_cast<State>(value));
}

void LocalCollectible::Describe(Schema<LocalCollectible>& schema) {
  schema.Field("type", &LocalCollectible::type);
  schema.Field("amount", &LocalCollectible::amount);
}

void LocalCollectible::Collect(Collider& other) {
  if (collected) return;
  const Ref<Hero> hero = OurHero(other);
  if (!hero) return;
  // Refused before the flag is set, so the same item can still be taken once the car drifts.
  if (type == CollectibleType::DRIFT_COLLECTIBLE && !hero->vehicle->IsDrifting()) return;
  // Further contacts may arrive before the object is gone; the flag keeps them from scoring again.
  collected = true;
  // Without a mode there is no score to add to, but the item is still used up.
  if (const Ref<GameModeBase> mode = GameModeBase::Instance) {
    mode->AddScore(hero->vehicle->owner, amount);
  }
  Object().Destroy();
}

}  // namespace game
