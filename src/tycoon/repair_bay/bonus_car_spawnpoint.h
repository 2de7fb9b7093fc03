#pragma once

#include "framework/engine_names.h"

namespace game {

class CityCarRace;
class Department;
class Minion;
class ProgressBarUI;
struct MiniMechanic;

/// A shop's repair bay. Its minions and the player's taps mend a broken track car, which pays a
/// minute of idle earnings.
class BonusCarSpawnpoint : public Component {
 public:
  static void Describe(Schema<BonusCarSpawnpoint>& schema);

  void OnUpdate() override;

  void Initialize();
  /// `targetCar` has arrived.
  void Activate();
  void Touched();

  bool IsRepairing() const { return active; }
  float WorkDone() const { return workDone; }

  Ref<Department> department;
  Ref<CityCarRace> targetCar;

 private:
  void AddSkillOf(const MiniMechanic& mechanic);
  void SpawnMinionIfUnlocked();
  void AddWork(float amount);
  void Collect();
  void SetActive(bool value);

  std::vector<Ref<Minion>> minions;
  Ref<ProgressBarUI> progressBar;
  Ref<ParticleSystem> fixEffect;
  /// Shown only during a repair.
  Ref<SceneObject> workDisplay;
  float workRequired = 120;

  bool active = false;
  int activatedMinion = 0;
  float workDone = 0;
  /// What each minion does in a second, and the factor on a tap.
  float workAmount = 1;
  float manualWorkAmount = 1;
};

}  // namespace game
