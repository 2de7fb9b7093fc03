#pragma once

#include "modes/match/match_info.h"
#include "net/scene/network_component.h"

namespace game {

class FloaterText;
class ScoreFloater;

class VehicleController;

/// What a car of a match holds: its picked-up power-up and its own ultimate. The drivers act only
/// through it, so a car without one ignores their controls.
class Hero : public net::NetworkComponent {
 public:
  static void Describe(Schema<Hero>& schema);

  Hero() { preferredNetworkChannel = net::DeliveryMethod::ReliableOrdered; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void UsePowerup();
  void UseUltimate();
  bool HoldsPowerup() const;
  bool HasUltimate() const;
  /// The roster's score of a player has changed.
  void UpdatePlayerScore(MatchPlayerInfo* player);
  /// A player has passed a checkpoint, or finished a lap.
  void UpdatePlayerTimeAttackFloater(MatchPlayerInfo* player, bool firstResult, bool lapCompleted,
                                     bool newBest, float time, float diff);
  /// The text over the local human's car after a lap or a checkpoint of a time attack.
  static std::string TimeAttackText(bool firstResult, bool lapCompleted, bool newBest,
                                    const std::string& time, const std::string& diff,
                                    float rawDiff);

  Ref<VehicleController> vehicle;
  /// Its entry in the roster; none outside a match.
  MatchInfo::Player matchPlayer;

 private:
  void AddNameFloater();
  /// The local human's score gains or lap times, by what the mode counts.
  void AddResultFloaters(Vec3 worldOffset);
  void RemoveResultFloaters();

  /// The driver's name over the car.
  Ref<FloaterText> nameFloater;
  Ref<FloaterText> scoreGainFloater;
  Ref<FloaterText> timeAttackFloater;
};

}  // namespace game
