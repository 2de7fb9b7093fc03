#pragma once

#include "modes/match/match_info.h"
#include "net/scene/network_component.h"

namespace game {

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
  void OnDestroy() override;
  void Serialize(net::NetworkWriter& writer) override;
  void Deserialize(net::NetworkReader& reader, net::PlayerId sender) override;

  void UsePowerup();
  void UseUltimate();
  bool HoldsPowerup() const;
  bool HasUltimate() const;

  Ref<VehicleController> vehicle;
  /// Its entry in the roster; none outside a match.
  MatchInfo::Player matchPlayer;

 private:
  void AddNameFloater();

  /// The driver's name over the car.
  Ref<FloaterText> nameFloater;
};

}  // namespace game
