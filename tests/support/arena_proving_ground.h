#pragma once

#include "engine/scene/component.h"
#include "net/wire/session_packets.h"

namespace game {
class Ability;
class Hero;
}  // namespace game

namespace test {

/// A small arena in which to try every power-up and ultimate by hand: it drives one car of the
/// local human's and parks target cars of local bots round it, in the network's local mode.
class ArenaProvingGround : public engine::Component {
 public:
  static constexpr net::PlayerId kFirstBot = 10;

  static void Describe(engine::Schema<ArenaProvingGround>& schema);

  void OnCreate() override;
  void OnStart() override;

  /// Hands the human the power-up of that place in `powerups`.
  void Give(int index);
  void ChargeUltimate();
  /// Takes some health off every target car, to show their bars.
  void HurtTargets();
  /// The human's next car of `vehicles`, with its own ultimate.
  void NextCar();

  /// Of the human's car and the targets, those whose roof faces up: an arena has no reset for
  /// the others.
  int CarsOnTheirWheels() const;
  engine::Ref<game::Hero> HumanHero() const;
  std::vector<engine::Ref<engine::SceneObject>> Targets() const;

  std::vector<engine::Template<game::Ability>> powerups;

 private:
  engine::Ref<engine::SceneObject> SpawnCar(net::PlayerId owner, const engine::Template<>& prefab,
                                            engine::Ref<engine::SceneObject> place);

  std::vector<engine::Template<>> vehicles;
  std::vector<engine::Ref<engine::SceneObject>> targetPlaces;
  engine::Ref<engine::SceneObject> humanPlace;
  engine::Ref<engine::SceneObject> human;
  int humanVehicle = 0;
  std::vector<engine::Ref<engine::SceneObject>> targets;
};

}  // namespace test
