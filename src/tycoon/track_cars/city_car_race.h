#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"
#include "tycoon/departments/department_type.h"
#include "tycoon/track_cars/city_car_type.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/cars/driver.h"

namespace game {

class CarWaypoint;
class Department;
class EmojiController;
class GasPump;
class PlayerCar;
enum class EmojiType;

/// A car that laps the city's track by itself, burning fuel and breaking down now and then. A
/// visitor leaves after its laps; one of the player's returns to its parking place.
class CityCarRace : public Component, public engine::ContactListener {
 public:
  using Type = CityCarType;
  using Route = CityCarRoute;

  static constexpr int kLapsPerOuting = 5;

  static void Describe(Schema<CityCarRace>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  /// To be called right after the car is created, and followed by `SetModel`.
  void SetAsPlayerCar(const PlayerCar& owner);
  void SetModel(Template<SceneObject> chassis);

  void StartRacing();
  void StopRacing();
  /// Boosts a racing car, and sends out a parked one.
  void Touched();

  /// Breaks it so that it needs one of the open shops, or the shop of that type.
  void CreateAccident();
  void CreateAccident(DepartmentType shopType);
  void RepairNudge();
  void RepairCar();

  void SetFuel(float fraction) { fuel = _maxFuel * fraction; }
  void FinishRefueling(bool boosted);

  void ShowEmoji(EmojiType emoji);

  bool IsFixNeeded() const { return fixNeeded; }
  bool IsPlayerCar() const { return isPlayerCar; }
  bool IsRacing() const { return isRacing; }
  bool IsRefuelNeeded() const { return refuelNeeded; }
  int LapsRaced() const { return lapsRaced; }
  /// In seconds of driving.
  float Fuel() const { return fuel; }
  Ref<CarWaypoint> CurrentWaypoint() const { return currentWaypoint; }

  Type type = Type::Normal;
  Route route = Route::FromSouth;
  Ref<SceneObject> model;
  Ref<NavMeshAgent> agent;

 private:
  void Initialize();
  void CalculateTrackUpgradedValues();
  void BurnFuel();
  void UpdateSpeed();
  void Boost();
  void StartWheels();
  void StopWheels();

  // city_car_race_route.cpp
  void FollowRoute();
  void SetDestination(int index);
  void SetDestination(Ref<CarWaypoint> waypoint);
  void SetNextWaypoint() { SetDestination(waypointIndex + 1); }
  void CheckCurrentWaypointAction();
  void TakeGasPump();
  void CompleteLap();

  // city_car_race_repairs.cpp
  void RollForBreakdown();
  void SendToDepartment(Ref<Department> fixDepartment);
  bool RepairStationEmpty() const;
  bool RepairQueueSlotEmpty() const;
  bool MayEnterStation() const { return _repairApproved || RepairStationEmpty(); }
  void ReserveStation();
  void ReserveWaitingPlace();
  void FreeWaitingPlace();
  void DecideOnRepair();
  void EnterRepairLane();
  void WaitForStation();
  void EnterStation();
  void StopInStation();
  void SetDepartmentLocation();
  void LeaveAngrily();

  // city_car_race_player.cpp
  void InitializePlayerCar();
  void StartOuting();
  void RewardDriver();
  void ReturnToParking();
  void DriveIntoParking();
  void Park();
  float CarLevelSpeed() const;

  Ref<SceneObject> modelParent;
  /// The first is the look of a visitor.
  std::vector<Template<SceneObject>> models;
  /// What floats above the car.
  Ref<SceneObject> UI;
  Ref<WorldBar> fuelProgressBar;
  Ref<SpriteRenderer> fixIcon;
  Ref<ParticleSystem> fixEffect;
  Ref<ParticleSystem> boostEffect;
  Ref<ParticleSystem> breakEffect;
  Ref<ParticleSystem> successEffect;
  float maxFuelBase = 50;
  float baseSpeed = 10;
  float boostedSpeedBase = 20;
  float boostedTimeBase = 5;
  float accidentAttemptThreshold = 5;
  float waitForRepairOrRefuelThreshold = 10;
  Vec3 nudgeVector{7.5f, -5, 0};

  // The values after the track's upgrades.
  float _maxFuel = 0;
  float _speed = 0;
  float _boostedSpeed = 0;
  float _accidentProbabilityModifier = 1;

  Ref<EmojiController> _emojiController;
  /// A child of the model; a copy of it turns the wheels while that is switched on.
  Ref<SceneObject> wheelTweenController;
  Ref<SceneObject> wheelTweenControllerInstance;

  bool initialized = false;
  bool isRacing = false;
  bool exitingScene = false;
  std::vector<Ref<CarWaypoint>> waypoints;
  int waypointIndex = 0;
  Ref<CarWaypoint> currentWaypoint;
  int lapsRaced = 0;
  float boostedTimeLeft = 0;

  float fuel = 0;
  bool refuelNeeded = false;
  bool isBeingRefueled = false;
  bool fuelBoostEnabled = false;
  Ref<GasPump> gasPump;

  float accidentAttemptTime = 0;
  bool fixNeeded = false;
  DepartmentType fixTypeNeeded = DepartmentType::Tires;
  Ref<Department> targetDepartment;
  bool _repairApproved = false;
  bool holdsWaitingPlace = false;
  bool goingToDepartment = false;
  float waitedForRepairOrRefuel = 0;
  RoutineHandle queueCheck;
  bool _nudging = false;

  bool isPlayerCar = false;
  Ref<CarData> carData;
  Ref<CarWaypoint> parkEntryWaypoint;
  Ref<CarWaypoint> parkWaypoint;
  Car car;
  Driver driver;
};

}  // namespace game
