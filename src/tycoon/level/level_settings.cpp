/*
 * Registers the current city and feeds it customers and cars on two timers. OnCreate claims the
 * shared instance and collects the departments; Initialize, run when the level is loaded, works
 * out the car interval and then lets both timers spawn. OnUpdate drives the timers, whose spawns
 * also wait for missions of the first city. SpawnCar can be called directly as well, and then
 * neither the timer nor the mission is consulted.
 */
#include "tycoon/level/level_settings.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "platform/services/remote_settings.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/department_upgrade.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon/level/unit_controller.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon/track_cars/racing_finish.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_pointers.h"

namespace game {
namespace {

/// The first city's missions open the gates of every city.
bool IsFirstCityMissionComplete(std::string_view missionId) {
  return MissionController::IsComplete(missionId, Mission::kFirstCityScene);
}

}  // namespace

void LevelSettings::Describe(Schema<LevelSettings>& schema) {
  schema.Field("levelStatId", &LevelSettings::levelStatId);
  schema.Required("city", &LevelSettings::city);
  schema.Field("manager", &LevelSettings::manager);
  schema.Field("checkoutDropoff", &LevelSettings::checkoutDropoff);
  schema.Field("departmentContainer", &LevelSettings::departmentContainer);
  schema.Field("customerContainer", &LevelSettings::customerContainer);
  schema.Field("customerSpawnPoints", &LevelSettings::customerSpawnPoints);
  schema.Field("customerSpawnInterval", &LevelSettings::customerSpawnInterval);
  schema.Field("cityCarContainer", &LevelSettings::cityCarContainer);
  schema.Field("carRoutes", &LevelSettings::carRoutes);
  schema.Field("missionPointers", &LevelSettings::missionPointers);
  schema.Field("racingFinish", &LevelSettings::racingFinish);
  schema.Field("gasStation", &LevelSettings::gasStation);
  schema.Field("carSpawnSouth", &LevelSettings::carSpawnSouth);
  schema.Field("carExitSouth", &LevelSettings::carExitSouth);
  schema.Field("repairLaneEntrance", &LevelSettings::repairLaneEntrance);
  schema.Field("repairLaneExit", &LevelSettings::repairLaneExit);
  schema.Field("pf_Car", &LevelSettings::pf_Car);
  schema.Field("pfCarRace", &LevelSettings::pfCarRace);
  schema.Field("spawnCivilianCars", &LevelSettings::spawnCivilianCars);
  schema.Field("spawnRaceCars", &LevelSettings::spawnRaceCars);
  schema.Field("carSpawnIntervalBase", &LevelSettings::carSpawnIntervalBase);
  schema.Field("carSpawnReductionPercentage", &LevelSettings::carSpawnReductionPercentage);
  schema.Field("trackSpeedIncreasePercentage", &LevelSettings::trackSpeedIncreasePercentage);
  schema.Field("accidentProbabilityDecreasePercentage",
               &LevelSettings::accidentProbabilityDecreasePercentage);
  schema.Field("gasTankSizeIncreasePercentage", &LevelSettings::gasTankSizeIncreasePercentage);
  schema.Field("lapIncomeIncreasePercentage", &LevelSettings::lapIncomeIncreasePercentage);
  schema.Readout("builtShops", &LevelSettings::builtShops);
}

void LevelSettings::OnCreate() {
  // The first one created keeps the role; a later one does not replace it while it is set.
  if (!instance) instance = this;
  if (!departmentContainer) return;
  for (const Ref<SceneObject>& child : departmentContainer->Children()) {
    // Children without a Department are skipped, so an index counts departments and not children.
    if (const auto department = child->GetComponent<Department>()) {
      departments.push_back(department);
    }
  }
}

void LevelSettings::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &LevelSettings::Initialize);
  // An upgrade bought during play changes the interval at once, without waiting for the next level
  // load.
  ListenWhileEnabled(GarageController::OnTrackUpgraded,
                     &LevelSettings::CalculateCarSpawnIntervalReduction);
}

void LevelSettings::Initialize() {
  log::Info("Initializing levelsettings");
  // A city's garage is told apart by the palette of its theme: materials carry colours and numbers,
  // and no picture that a city could paint on the garage's walls.
  CalculateCarSpawnIntervalReduction();
  initialized = true;
}

void LevelSettings::OnUpdate() {
  // The customer timer stands still until the first shop is built, while the car timer runs from
  // the first update.
  if (initialized && builtShops >= 1) SpawnCustomers();
  SpawnCars();
}

Ref<Department> LevelSettings::GetDepartment(int index) const {
  // Only the upper end is checked, so `index` must be 0 or more.
  return index < std::ssize(departments) ? departments.at(index) : nullptr;
}

Ref<Department> LevelSettings::GetDepartmentWithType(DepartmentType type) const {
  // If several share a type, the first in object order is returned.
  for (const Ref<Department>& department : departments) {
    if (department->type == type) return department;
  }
  return {};
}

Vec3 LevelSettings::RandomCustomerSpawnPoint() const {
  return Random::Shared().Pick(customerSpawnPoints)->Position();
}

void LevelSettings::SpawnCustomers() {
  if (timer > customerSpawnInterval) {
    timer = 0;
    // The current value is passed as the default, so without a remote value the interval stays as
    // it is. It is read again at each expiry, so a changed setting applies from the next interval
    // on.
    customerSpawnInterval =
        platform::RemoteSettings::Get().GetFloat("CustomerSpawnInterval", customerSpawnInterval);
    // The timer has already been reset, so while the bridge is locked the intervals simply pass
    // without a customer.
    if (IsFirstCityMissionComplete("unlockbridge")) {
      UnitController::instance->SpawnUnit(RandomCustomerSpawnPoint());
    }
  }
  timer += Time::Delta();
}

void LevelSettings::SpawnCars() {
  carTimer += Time::Delta();
  // Time keeps adding up before initialization and in other game modes, so a car may be due on the
  // first update that passes both checks.
  if (!initialized || carTimer <= CarSpawnInterval()) return;
  if (GameController::instance->currentGameMode != GameController::Mode::Tycoon) return;
  carTimer = 0;
  if (IsFirstCityMissionComplete("unlocktesttrack")) SpawnCar();
}

void LevelSettings::SpawnCar() {
  // Generic because the two templates produce different car types; both start at the south spawn
  // and get the same route.
  const auto spawn = [this](const auto& original) {
    const auto car =
        Instantiate(original, carSpawnSouth->GetPosition(), FromEuler(Vec3(0)), cityCarContainer);
    car->route = CityCarRoute::FromSouth;
  };
  // Civilian cars win if both flags are set, and with neither flag nothing is spawned.
  if (spawnCivilianCars) {
    spawn(pf_Car);
  } else if (spawnRaceCars) {
    spawn(pfCarRace);
  }
}

void LevelSettings::CalculateCarSpawnIntervalReduction() {
  const int level = SaveStore().GetDataInt(EnumName(DepartmentUpgrade::Type::CarSpawnRate),
                                           GameController::instance->currentLevel);
  // With 0.05 per level, level 4 gives 1 - 0.2 = 0.8, which turns a base interval of 5 into 4. The
  // product must stay below 1 for the interval to remain positive.
  _carSpawnIntervalReduction = 1 - carSpawnReductionPercentage * static_cast<float>(level);
}

}  // namespace game
