#include "tycoon/register_types.h"

#include "engine/content/type_registry.h"
#include "tycoon/boosters/booster_ui.h"
#include "tycoon/boosters/perma_booster_data.h"
#include "tycoon/boosters/perma_booster_ui.h"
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
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit.h"
#include "tycoon/level/unit_controller.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon/manager/manager_office.h"
#include "tycoon/market/market_failure_manager.h"
#include "tycoon/props/buildable_mission_item.h"
#include "tycoon/props/clock.h"
#include "tycoon/staff/minion.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon/staff/supervisor_data.h"

namespace game {

void RegisterTycoonTypes(TypeRegistry& types) {
  types.Add<BoosterUI>();
  types.Add<BuildableMissionItem>();
  types.Add<CameraControl>();
  types.Add<Checklist>();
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
  types.Add<LevelSettings>();
  types.Add<ManagerOffice>();
  types.Add<MarketFailureManager>();
  types.Add<Minion>();
  types.Add<MinionData>();
  types.Add<PermaBoosterData>();
  types.Add<PermaBoosterUI>();
  types.Add<Purchaseable>();
  types.Add<Queue>();
  types.Add<QueueSpot>();
  types.Add<SpawnCustomer>();
  types.Add<SupervisorData>();
  types.Add<Unit>();
  types.Add<UnitController>();
}

}  // namespace game
