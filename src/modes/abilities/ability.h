#pragma once

#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace game {

class PowerupSfx;
class ScriptableEvent;
class VehicleController;

/// A timed effect of one car, started by its driver: every power-up and every ultimate. The owner
/// alone decides when it starts and ends, and every peer plays the effect from one replicated flag.
/// Subclasses say what the effect does in `StartEffect` and `EndEffect`, each calling the base
/// first.
class Ability : public net::NetworkComponent {
 public:
  enum class Space { World, Self };

  static void Describe(Schema<Ability>& schema);

  Ability() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

  void OnCreate() override;
  void OnUpdate() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  /// Asks to use it; false, changing nothing, when it is not ours, not charged or already started.
  virtual bool Trigger();
  void StartEffectAfterDelay(float delay);
  virtual void StartEffect();
  virtual void EndEffect();
  /// One of the three effects: under the car's body, or left in the world where it was made.
  Ref<SceneObject> InstantiateEffect(const Template<>& effect, Space space);

  /// Grows past 1 on the peers that wait for the owner's end.
  float EffectPhase() const { return effectDuration > 0 ? effectTimer / effectDuration : 1; }
  void SetEffectPhase(float value) { effectTimer = effectDuration * value; }
  bool IsEffectStarted() const { return isEffectStarted; }
  bool IsEffectActive() const { return isEffectActive; }

  std::string title;
  engine::Sprite icon;
  /// 1 is ready.
  float cooldownPhase = 0;
  /// At most 0.01 means none.
  float cooldownDuration = 0;
  float effectDuration = 1;
  float triggerDelay = 0.5f;
  bool destroyWhenDone = false;
  Ref<VehicleController> vehicle;

  Event<> OnEffectEnded;

 protected:
  /// Ours to spawn what must exist once: the owner's copy of the car.
  bool OwnsVehicle() const;
  SceneObject* BodyObject() const;
  /// A one-shot's sounds go once they are over.
  void ReleaseSounds();

  Ref<SceneObject> buildEffectInstance;
  Ref<SceneObject> startEffectInstance;
  Ref<SceneObject> endEffectInstance;
  float effectTimer = 0;

 private:
  Routine DestroyAbility();
  void PlaySound(const Ref<AudioSource>& sound) const;

  std::vector<Ref<ScriptableEvent>> events;
  Ref<SceneObject> sfxSource;
  Template<> buildEffect;
  Space buildEffectSpace = Space::Self;
  Template<> startEffect;
  Space startEffectSpace = Space::Self;
  Template<> endEffect;
  Space endEffectSpace = Space::Self;
  Ref<AudioSource> buildSfx;
  Ref<AudioSource> startSfx;
  Ref<AudioSource> endSfx;
  Ref<PowerupSfx> powerupSfx;

  bool isEffectActive = false;
  bool isEffectStarted = false;
  float startCountdownTimer = -1;
};

}  // namespace game
