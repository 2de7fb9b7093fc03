#pragma once

#include "modes/match/match_info.h"
#include "net/scene/network_component.h"

namespace game {

class Ability;
class DestroyableObject;
class FloaterText;
class VehicleController;

/// What a car of a match holds: its picked-up power-up and its own ultimate. The drivers act only
/// through it, so a car without one ignores their controls.
class Hero : public net::NetworkComponent {
 public:
  static void Describe(Schema<Hero>& schema);

  Hero() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void UsePowerup();
  void UseUltimate();
  /// Replaces what is held, which is destroyed unused; none empties the slot.
  void SetPowerup(const Template<Ability>& powerup);
  bool HoldsPowerup() const { return bool(Powerup()); }
  bool HasUltimate() const { return bool(ultimate); }
  /// The held power-up, once its object has reached this peer.
  Ref<Ability> Powerup() const;
  /// The roster's score of a player has changed.
  void UpdatePlayerScore(MatchPlayerInfo* player);
  /// A player has passed a checkpoint, or finished a lap.
  void UpdatePlayerTimeAttackFloater(MatchPlayerInfo* player, bool firstResult, bool lapCompleted,
                                     bool newBest, float time, float diff);
  /// The text over the local human's car after a lap or a checkpoint of a time attack.
  static std::string TimeAttackText(bool firstResult, bool lapCompleted, bool newBest,
                                    const std::string& time, const std::string& diff,
                                    float rawDiff);

  Template<Ability> ultimatePrefab;
  Ref<Ability> ultimate;
  Ref<VehicleController> vehicle;
  /// Its entry in the roster; none outside a match.
  MatchInfo::Player matchPlayer;

 private:
  void AddNameFloater();
  /// The local human's score gains or lap times, by what the mode counts.
  void AddResultFloaters(Vec3 worldOffset);
  void RemoveResultFloaters();
  void ResolvePowerup();
  /// Raises the floaters over a crown in the car's hat slot, and lowers them to the roof again.
  void StandFloatersOverWhatItWears();

  /// The driver's name over the car.
  Ref<FloaterText> nameFloater;
  Ref<FloaterText> scoreGainFloater;
  Ref<FloaterText> timeAttackFloater;
  /// The height of the roof over the body, and the slot of what the car wears on it.
  float roofHeight = 0;
  Ref<SceneObject> hatSlot;
  Ref<DestroyableObject> health;
  /// The component id of the held power-up, or -1.
  std::int32_t powerupId = -1;
  Ref<Ability> powerup;
};

}  // namespace game
