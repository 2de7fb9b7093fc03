#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/util/modifiable_stat.h"
#include "net/scene/network_component.h"
#include "racing/collisions/damageable.h"

namespace game {

class FloaterImage;
class StunEffect;

/// Health and armor, shown as small bars over the object. At no health it is knocked out: stunned
/// for a while, and then repaired whole. Its owner alone decides a knock-out and a repair.
class DestroyableObject : public net::NetworkComponent, public Damageable {
 public:
  static constexpr float healthWarningThreshold = 0.33f;
  static constexpr std::uint8_t DirtyBitHealth = 1;
  static constexpr std::uint8_t DirtyBitArmor = 2;
  static constexpr std::uint8_t DirtyBitDestroyed = 4;
  static constexpr std::uint8_t DirtyBitRepairedFromKO = 8;

  static void Describe(Schema<DestroyableObject>& schema);

  DestroyableObject() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  net::PlayerId OwnerId() const override { return owner; }
  void TakeDamage(float damage) override;
  void SetHealth(float value);
  void SetArmor(float value);
  void OnObjectDestroyed();
  void OnRepairedFromKO();
  void OnHealthFull();
  /// Raises the bars by so much over the roof, where a crown stands on it, so that they stay on
  /// the driver's name.
  void LiftBars(float metres) const;

  bool IsPlayer() const;
  bool ShowHealth() const { return armor > 0 || (health > 0 && health < maxHealth.Value()); }
  bool IsKnockedOut() const { return koRepairTimer > 0; }
  /// The local player's bar pulses red while its health is low.
  bool IsWarningShown() const { return healthWarning.IsAlive(); }

  float health = 100;
  FloatStat maxHealth = 100;
  float armor = 0;
  FloatStat maxArmor = 100;
  FloatStat repairSpeed = 30;
  FloatStat repairDelay = 3;
  FloatStat repairDelayKO = 3;

 private:
  void ShowHealthWarning();
  void HideHealthWarning();
  /// A hit: the bar's punch and its new fill, and a flash of white from its own `color` and back.
  void AnimateBar(const Ref<FloaterImage>& bar, float fill, float punch, Color color) const;
  void RefreshBars() const;
  Routine LeaveWreck();

  Template<> healthFloaterPrefab;
  Template<> armorFloaterPrefab;
  Template<> repairIconFloaterPrefab;
  Ref<FloaterImage> healthFloater;
  Ref<FloaterImage> armorFloater;
  Ref<FloaterImage> repairIconFloater;
  /// How far over the hull the bars stand on a bare roof.
  float barsHeight = 0;
  Color healthBarColor{1, 1, 1, 1};
  Color armorBarColor{1, 1, 1, 1};
  float repairTimer = 0;
  float koRepairTimer = 0;
  Ref<StunEffect> koStunEffect;
  Ref<SceneObject> hull;
  Ref<SceneObject> destroyedHull;
  Template<> explosionPrefab;
  engine::Tween healthWarning;
};

}  // namespace game
