#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace game {

class Ability;
class ScriptableEvent;

/// A power-up box. The first of this peer's cars to touch it gets a power-up, and it comes back
/// after a while on every peer by itself.
class Collectible : public net::NetworkComponent, public ContactListener {
 public:
  enum class State : std::uint8_t { Uninitialized, Ready, WaitingForRespawn };

  static void Describe(Schema<Collectible>& schema);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override { Collect(other); }
  void OnTriggerStay(Collider& other) override { Collect(other); }
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void SetState(State value);
  void Collect(Collider& other);
  State GetState() const { return state; }

  float respawnDelay = 5;
  Ref<AudioSource> activeSfx;
  Ref<AudioSource> collectSfx;
  Ref<AudioSource> spawnSfx;

 private:
  Template<Ability> PickPowerup(net::PlayerId player) const;

  Ref<ScriptableEvent> collectEvent;
  std::vector<Template<Ability>> powerups;
  Ref<SceneObject> activeEffect;
  Ref<SceneObject> collectEffect;
  Ref<SceneObject> spawnEffect;
  Ref<Renderer> myRenderer;
  Ref<Collider> myCollider;
  float respawnTimer = -1;
  State state = State::Uninitialized;
};

/// A pick-up that adds to its collector's score, on this peer only.
class LocalCollectible : public Component, public ContactListener {
 public:
  enum class CollectibleType { SCORE_COLLECTIBLE, DRIFT_COLLECTIBLE };

  static void Describe(Schema<LocalCollectible>& schema);

  void OnTriggerEnter(Collider& other) override { Collect(other); }
  void OnTriggerStay(Collider& other) override { Collect(other); }

  void Collect(Collider& other);

 private:
  CollectibleType type = CollectibleType::SCORE_COLLECTIBLE;
  int amount = 1;
  bool collected = false;
};

}  // namespace game
