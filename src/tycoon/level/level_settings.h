#pragma once

#include "framework/engine_names.h"
#include "framework/statistics/stat_ids.h"
#include "tycoon/departments/department_type.h"

namespace game {

class CarWaypoint;
class CityData;
class CityCar;
class CityCarRace;
class Department;
class DepartmentManager;
class GasStation;
class MissionPointers;
class RacingFinish;

/// The register of a city: what it is made of, and the flow of customers and cars into it.
class LevelSettings : public Component {
 public:
  /// Before the rest of the city, which looks things up here.
  static constexpr int kOrder = -10;

  static void Describe(Schema<LevelSettings>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void Initialize();

  /// In the order of their objects, which is the order of the manager's round.
  const std::vector<Ref<Department>>& GetDepartments() const { return departments; }
  /// Null past the end.
  Ref<Department> GetDepartment(int index) const;
  Ref<Department> GetDepartmentWithType(DepartmentType type) const;
  void AddBuiltShop() { ++builtShops; }
  Ref<SceneObject> GetCheckoutDropoff() const { return checkoutDropoff; }
  Vec3 RandomCustomerSpawnPoint() const;

  float CarSpawnInterval() const { return carSpawnIntervalBase * _carSpawnIntervalReduction; }
  void CalculateCarSpawnIntervalReduction();
  void SpawnCar();

  /// Null outside a city.
  static inline Ref<LevelSettings> instance;

  bool initialized = false;
  StatId levelStatId = StatId::Level1Stats;
  Ref<DepartmentManager> manager;
  /// The shops that are open, whether bought now or earlier.
  int builtShops = 0;

  std::vector<Ref<SceneObject>> customerSpawnPoints;
  Ref<SceneObject> customerContainer;
  Ref<SceneObject> cityCarContainer;
  std::vector<Ref<SceneObject>> carRoutes;

  /// The design of this city.
  Ref<CityData> city;
  static Ref<CityData> GetCurrentCity() { return instance ? instance->city : nullptr; }

  Ref<MissionPointers> missionPointers;

  Ref<RacingFinish> racingFinish;
  Ref<GasStation> gasStation;
  Ref<CarWaypoint> carSpawnSouth;
  Ref<CarWaypoint> carExitSouth;
  Ref<CarWaypoint> repairLaneEntrance;
  Ref<CarWaypoint> repairLaneExit;

  /// What one level of each track upgrade changes, as a fraction.
  float carSpawnReductionPercentage = 0.05f;
  float trackSpeedIncreasePercentage = 0.05f;
  float accidentProbabilityDecreasePercentage = 0.025f;
  float gasTankSizeIncreasePercentage = 0.05f;
  float lapIncomeIncreasePercentage = 0.1f;

 private:
  void SpawnCustomers();
  void SpawnCars();

  Ref<SceneObject> departmentContainer;
  std::vector<Ref<Department>> departments;
  Ref<SceneObject> checkoutDropoff;

  float customerSpawnInterval = 3;
  float timer = 0;

  Template<CityCar> pf_Car;
  Template<CityCarRace> pfCarRace;
  bool spawnCivilianCars = true;
  bool spawnRaceCars = false;
  float carSpawnIntervalBase = 5;
  float _carSpawnIntervalReduction = 1;
  float carTimer = 0;
};

}  // namespace game
