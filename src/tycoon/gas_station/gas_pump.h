#pragma once

#include "framework/engine_names.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BoostCooldownDisplay;
class CarWaypoint;
class CityCarRace;

/// One pump. It is bought once per city, by a tap, and fills one car at a time.
class GasPump : public Component {
 public:
  enum class State { Reserved, Available };

  static void Describe(Schema<GasPump>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  /// Holds the pump for `car` until it is full.
  void Reserve(CityCarRace& car);
  void StartRefuel() { isRefueling = true; }

  /// Buys it, if the city's cash suffices.
  void Touched();
  void Unlock();

  bool IsUnlocked() const { return isUnlocked; }
  State GetState() const { return state; }

  Ref<CarWaypoint> refuelWaypoint;
  double cost = 0;

 private:
  void Initialize();
  void Finish();
  void UpdateUI();
  void SwitchToLitModel();
  void SwitchToUnlitModel();
  std::string UnlockedKey() const { return "GasPump-Unlocked-" + id; }

  std::string id;
  float refuelTime = 5;
  Ref<ParticleSystem> successEffect;
  Ref<WorldText> costText;
  Ref<engine::MeshRenderer> renderer;
  Ref<Material> lockedMaterial;
  Ref<Material> unlockedMaterial;
  /// The pump shows `litMesh` while this boost cools down.
  Ref<BoostCooldownDisplay> cooldownActivator;
  Ref<Model> unlitMesh;
  Ref<Model> litMesh;

  bool isUnlocked = false;
  State state = State::Available;
  Ref<CityCarRace> currentCar;
  bool isRefueling = false;
  float refuelTimeElapsed = 0;
};

}  // namespace game
