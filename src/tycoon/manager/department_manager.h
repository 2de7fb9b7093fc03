#pragma once

#include "framework/engine_names.h"

namespace game {

class Department;
class ManagerOffice;
class Unit;

/// Walks the open shops in order, takes what he can carry from their cashiers, and brings it to
/// the checkout. That is the only way in which takings become the player's cash.
class DepartmentManager : public Component {
 public:
  enum class State { Idle, GoingToDepartment, Collecting, CollectingDone, GoingToDropoff };

  static void Describe(Schema<DepartmentManager>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void Initialize();
  /// Applies one level that the caller has been paid for.
  void Upgrade();
  /// Derives the milestone, the capacity and the next level's price.
  void SetEconomyValues();
  void UpdateBoosters();
  /// These two change his figure and his pace.
  void SetupSuperManager();
  void SetupDefaultManager();

  bool IsNextUpgradeMilestone() const { return level + 1 == GetNextMilestone(); }
  /// The level of the next milestone; that of the last once all are reached.
  int GetNextMilestone() const;
  /// The level of the last milestone that `atLevel` has reached, or 0.
  int GetMilestoneLevel(int atLevel) const;

  bool initialized = false;
  State state = State::Idle;
  int level = 1;
  int milestone = 1;
  std::vector<int> milestones;
  double upgradeCost = 0;
  double cargo = 0;
  double cargoMax = 0;
  float normalSpeed = 3.5f;
  Ref<NavMeshAgent> agent;
  Ref<ManagerOffice> managerOffice;
  Ref<Unit> unit;

 private:
  void LoadUnitData();
  void UpdatePermaBoosters();
  void SetManagerSpeed();
  void ShowFigure(Ref<Animator> figure, Template<> changeEffect);

  void NextMove();
  void Act();
  void StartRound();
  void SearchForDepartment();
  void StartCollecting();
  Routine Collect();
  void FinishCollecting();
  void GoToDropoff();
  void Dropoff();
  void SetCargo(double amount);
  void SetVisualCargoLevel();

  /// The remaining way that counts as having arrived.
  float actionThreshold = 0.5f;
  /// The least seconds from one action to the next, the walk between them included.
  float normalCommandTimerThreshold = 2;
  float boostedCommandTimerThreshold = 0.5f;

  Ref<Animator> defaultManager;
  Ref<Animator> superManager;
  Ref<Animator> eventManager;
  Ref<Animator> eventSuperManager;
  Ref<ParticleSystem> superManagerParticles;
  Ref<ParticleSystem> cashCollectParticles;
  Ref<ParticleSystem> cashDropoffParticles;
  Template<> activationEffect;
  Template<> deactivationEffect;
  std::vector<Ref<SceneObject>> cargoObjects;
  Ref<WorldText> cargoText;

  Ref<Animator> animator;
  float _speedBonusPercentage = 1;
  float commandTimer = 0;
  float commandTimerThreshold = 2;
  int departmentIndex = 0;
  Ref<Department> targetDepartment;
  bool collecting = false;
};

}  // namespace game
