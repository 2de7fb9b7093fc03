#pragma once

#include <array>

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"
#include "framework/statistics/stat_ids.h"
#include "tycoon/customers/customer_type.h"
#include "tycoon/departments/department_type.h"
#include "tycoon/staff/mini_mechanic.h"
#include "tycoon/staff/supervisor.h"
#include "tycoon_ui/cars/car_stat_type.h"

namespace game {

class BonusCarSpawnpoint;
class CarWaypoint;
class Desk;
class GarageData;
class Purchaseable;
class Queue;
class QueueSpot;
class Stat;
class Unit;

/// One shop of a city. It is bought once and then upgraded; customers queue for its desks and pay
/// into its cashier, which the manager empties. See docs/shops.md.
class Department : public Component {
 public:
  using Type = DepartmentType;
  enum class State { Closed, Open };

  static void Describe(Schema<Department>& schema);

  void OnCreate() override;
  void OnEnable() override;

  /// Restores it from the save, once.
  void Initialize();
  /// Buys it while it is closed, and offers its upgrades once it is open.
  void Touched();
  /// Opens it for as long as the scene stands: only a purchase is saved.
  void Unlock();
  State GetState() const { return state; }
  bool IsOpen() const { return state == State::Open; }

  // Serving

  /// Books one sale into the cashier, and returns its amount.
  double Sell(CustomerType customerType);
  /// The first staffed desk that is free, or null.
  Ref<Desk> GetAvailableDesk() const;
  /// Completes the service that began last.
  void ServeRandomDeskInstantly();
  Ref<QueueSpot> GetFirstOpenQueueSpot() const;
  bool IsQueueEmpty() const;
  float GetServiceTime() const { return serviceTime; }

  void Pickup(double amount) { SetCash(cashier - amount); }
  void SetCash(double amount);

  // Upgrades. Each applies one level that the caller has been paid for.

  void UpgradeProductValue();
  void UpgradeEmployeeLevel();
  void UpgradeEmployeeCount();
  /// Derives the sale value, the service time and all prices from the levels.
  void SetEconomyValues();
  void LoadSupervisor();

  /// From 1, before the first of `milestones` is reached.
  int GetProductQualityMilestone() const;
  /// The level of the next milestone; that of the last once all are reached.
  int GetNextProductQualityMilestone() const;
  bool IsNextUpgradeMilestone() const;
  /// The level of the last milestone that `level` has reached, or 0.
  int GetProductQualityMilestoneLevel(int level) const;
  /// That entry of `milestones`, or 0 outside the list.
  int GetMilestoneRequirementLevel(int targetMilestoneLevel) const;

  static LevelStatSubStatId GetStatId(Type depType);
  /// Updates one of this shop's statistics in this city.
  void RecordStat(const Stat& update) const;

  void UpdateUI();
  void UpdateUpgradeArrows();

  /// Departments never raise it.
  static inline Event<> OnDepartmentInitialized;

  // Design. The letters are those of `Economy`.

  Type type = Type::Tires;
  Ref<GarageData> data;
  float A = 0;
  float B = 0;
  float C = 0;
  float D = 0;
  float productQualityUpgradeBase = 0;
  float customersServedBase = 0;
  float employeeHireCostBase = 0;
  int productQualityLevelMax = 1500;
  int employeeTrainingLevelMax = 50;
  int employeeCountMax = 3;
  std::vector<int> milestones;
  /// The stat of the garage's cars whose cap rises with this shop's milestones.
  CarStatType carStatType = CarStatType::Acceleration;

  // What the player has made of it

  bool initialized = false;
  State state = State::Closed;
  double cashier = 0;
  int productQualityLevel = 1;
  int employeeTrainingLevel = 1;
  int employeeCount = 1;
  SupervisorType supervisorType = SupervisorType::None;
  /// Without `data` until the shop is open.
  Supervisor supervisor;
  std::vector<MiniMechanic> miniMechanics;

  // What follows from that

  double productValue = 0;
  /// Per minute.
  float customersServed = 0;
  float serviceTime = 3;
  /// Minions with an id up to this are available.
  int minionsUnlocked = 0;
  double upgradeProductValueCost = 0;
  double upgradeProductValueCost10 = 0;
  double upgradeProductValueCost25 = 0;
  double upgradeEmployeeTrainingLevelCost = 0;
  double upgradeEmployeeCountCost = 0;

  // Its parts

  Ref<Unit> unit;
  Ref<Purchaseable> purchaseable;
  Ref<Queue> queue;
  std::vector<Ref<Desk>> desks;
  Ref<SceneObject> departmentWaypoint;
  Ref<SceneObject> deskWaypoint;
  Ref<SceneObject> storeEntranceWaypoint;
  Ref<SceneObject> managerWaypoint;

  Ref<BonusCarSpawnpoint> bonusCarSpawnPoint;
  Ref<CarWaypoint> carServiceQueueWaypoint;
  Ref<CarWaypoint> carServiceEntryWaypoint;
  Ref<CarWaypoint> carServiceInsideWaypoint;

  /// The repair lane's two places, which the track cars claim.
  bool queueEmpty = true;
  bool repairStationEmpty = true;

 private:
  void Lock();
  void TryToBuy();
  void LoadUnitData();
  void ApplySupervisorEffects();
  void AnnounceUpgrade(DepartmentStatSubStatId stat) const;

  void ShowClosed();
  void ShowOpen();
  void ShowSign();
  void SetVisualUpgrades();

  /// By `Type`.
  std::vector<Template<>> buildings;
  Ref<SceneObject> spawnPoint;
  Ref<SceneObject> lockedShop;
  Ref<SceneObject> lockedShopInstance;
  Ref<SceneObject> unlockedShop;
  /// Each child is named by the milestone from which it shows.
  Ref<SceneObject> visualUpgradeContainer;
  std::vector<Ref<SceneObject>> cargoObjects;
  /// Lit while 1, 10 and 25 more product levels can be afforded.
  std::array<Ref<SpriteRenderer>, 3> upgradeArrows;
  Ref<WorldText> titleText;
  Ref<SpriteRenderer> icon;
  Ref<WorldText> cash;
  BindableEvent<> onBought;
};

}  // namespace game
