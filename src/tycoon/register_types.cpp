/*
 * Adds the tycoon's component and asset types to the type registry, with one call for each type.
 * Those of them that load fields from content list these in a static Describe function, as Clock
 * and MinionData do. A new type of this kind needs both its header above and a line in the
 * function below.
 */
#include "tycoon/register_types.h"

#include "engine/content/type_registry.h"
#include "tycoon/boosters/booster_ui.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon/boosters/perma_booster_ui.h"
#include "tycoon/boosts/boost_cooldown_display.h"
#include "tycoon/boosts/consumable_boost.h"
#include "tycoon/boosts/world_ad_trigger.h"
#include "tycoon/camera/camera_control.h"
#include "tycoon/customers/checklist.h"
#include "tycoon/customers/customer.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/customers/emoji_fx.h"
#include "tycoon/customers/queue.h"
#include "tycoon/customers/queue_spot.h"
#include "tycoon/customers/spawn_customer.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/desk.h"
#include "tycoon/departments/garage_data.h"
#include "tycoon/departments/purchaseable.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_pump.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit.h"
#include "tycoon/level/unit_controller.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon/manager/manager_office.h"
#include "tycoon/market/market_failure_manager.h"
#include "tycoon/props/buildable_mission_item.h"
#include "tycoon/props/clock.h"
#include "tycoon/repair_bay/bonus_car_spawnpoint.h"
#include "tycoon/staff/minion.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon/staff/supervisor_data.h"
#include "tycoon/track_cars/car_mesh_changer.h"
#include "tycoon/track_cars/car_waypoint.h"
#include "tycoon/track_cars/city_car.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon/track_cars/racing_finish.h"

namespace game {

void RegisterTycoonTypes(TypeRegistry& types) {
  types.Add<BonusCarSpawnpoint>();
  types.Add<BoostCooldownDisplay>();
  types.Add<ConsumableBoost>();
  // Has no include under its own name; its declaration arrives through one of the other headers.
  types.Add<ConsumableData>();
  types.Add<WorldAdTrigger>();
  types.Add<BoosterUI>();
  types.Add<BuildableMissionItem>();
  types.Add<CameraControl>();
  types.Add<CarMeshChanger>();
  types.Add<CarWaypoint>();
  types.Add<Checklist>();
  types.Add<CityCar>();
  types.Add<CityCarRace>();
  types.Add<Clock>();
  types.Add<Customer>();
  types.Add<Department>();
  types.Add<DepartmentManager>();
  types.Add<Desk>();
  types.Add<EconomyController>();
  types.Add<EmojiController>();
  types.Add<EmojiFX>();
  types.Add<GarageController>();
  types.Add<GarageData>();
  types.Add<GasPump>();
  types.Add<GasStation>();
  types.Add<LevelSettings>();
  types.Add<ManagerOffice>();
  // Its MarketFailureNotificationParameters have a Describe too but no line here, as they exist
  // only as entries in this manager's own list.
  types.Add<MarketFailureManager>();
  // The MiniMechanic inside a Minion is neither described nor added: BonusCarSpawnpoint fills it
  // in from the department when a repair starts.
  types.Add<Minion>();
  types.Add<MinionData>();
  types.Add<PermaBoosterData>();
  types.Add<PermaBoosterUI>();
  types.Add<Purchaseable>();
  types.Add<Queue>();
  types.Add<QueueSpot>();
  types.Add<RacingFinish>();
  types.Add<SpawnCustomer>();
  // Supervisor itself isn't added. It is a plain class that picks its SupervisorData from the
  // loaded assets by type.
  types.Add<SupervisorData>();
  types.Add<Unit>();
  types.Add<UnitController>();
}

}  // namespace game
