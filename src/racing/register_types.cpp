#include "racing/register_types.h"

#include "engine/content/type_registry.h"
#include "racing/boosts/boost_effect.h"
#include "racing/boosts/boost_zone.h"
#include "racing/boosts/collision_boost.h"
#include "racing/boosts/drifting.h"
#include "racing/boosts/improved_boost_zone.h"
#include "racing/boosts/slipstream.h"
#include "racing/boosts/starting_grid_boost.h"
#include "racing/bots/ai_checkpoint.h"
#include "racing/bots/behaviour.h"
#include "racing/bots/difficulty_selector.h"
#include "racing/bots/personality.h"
#include "racing/bots/vehicle_ai.h"
#include "racing/collisions/collision_event_source.h"
#include "racing/collisions/deal_collision_damage.h"
#include "racing/collisions/spawn_handler.h"
#include "racing/controls/control_switch.h"
#include "racing/controls/free_joystick.h"
#include "racing/controls/move_out.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/controls/steering_strip.h"
#include "racing/controls/touch_area.h"
#include "racing/entry/extra_rp_gauge.h"
#include "racing/entry/level_progress.h"
#include "racing/entry/race_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/start_racing.h"
#include "racing/sound/crash_sfx.h"
#include "racing/sound/engine_sfx.h"
#include "racing/surfaces/surface.h"
#include "racing/surfaces/surface_info.h"
#include "racing/surfaces/surface_trigger.h"
#include "racing/surfaces/wheel_trail.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void RegisterRacingTypes(TypeRegistry& types) {
  types.Add<AICheckpoint>();
  types.Add<Behaviour>();
  types.Add<BoostEffect>();
  types.Add<BoostZone>();
  types.Add<CollisionBoost>();
  types.Add<CollisionEventSource>();
  types.Add<ControlSwitch>();
  types.Add<CrashSfx>();
  types.Add<DealCollisionDamage>();
  types.Add<DifficultySelector>();
  types.Add<Drifting>();
  types.Add<EngineSfx>();
  types.Add<FreeJoystick>();
  types.Add<ImprovedBoostZone>();
  types.Add<MoveOut>();
  types.Add<Personality>();
  types.Add<PlayerVehicleController>();
  types.Add<RaceController>();
  types.Add<RaceData>();
  types.Add<RaceDataCollection>();
  types.Add<StartRacing>();
  types.Add<ExtraRPGauge>();
  types.Add<LevelProgress>();
  types.Add<LevelSwitch>();
  types.Add<Slipstream>();
  types.Add<SpawnHandler>();
  types.Add<StartingGridBoost>();
  types.Add<SteeringStrip>();
  types.Add<Surface>();
  types.Add<SurfaceInfo>();
  types.Add<SurfaceTrigger>();
  types.Add<TouchArea>();
  types.Add<VehicleAI>();
  types.Add<VehicleController>();
  types.Add<WheelTrail>();
}

}  // namespace game
