/*
 * Adds the racing components to the type registry in a single function, from minimap and cameras
 * to track, boosts, bots and vehicles. Each `Add` names its type as a template argument, so the
 * type's header has to be included above. A new racing component therefore needs two edits here,
 * the include and the call.
 */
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
#include "racing/cameras/auto_rotate.h"
#include "racing/cameras/camera_see_through_target.h"
#include "racing/cameras/fixed_offset.h"
#include "racing/cameras/follow_body.h"
#include "racing/cameras/fov_scaler.h"
#include "racing/cameras/look_at_camera.h"
#include "racing/cameras/perspective_scaler.h"
#include "racing/cameras/rotate.h"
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
#include "racing/hud/car_speed_indicator.h"
#include "racing/hud/race_state.h"
#include "racing/hud/skill_ui.h"
#include "racing/minimap/minimap_camera_controller.h"
#include "racing/minimap/minimap_image_static.h"
#include "racing/minimap/minimap_indicator.h"
#include "racing/minimap/target_indicator.h"
#include "racing/minimap/target_info.h"
#include "racing/sound/crash_sfx.h"
#include "racing/sound/engine_sfx.h"
#include "racing/surfaces/surface.h"
#include "racing/surfaces/surface_info.h"
#include "racing/surfaces/surface_trigger.h"
#include "racing/surfaces/wheel_trail.h"
#include "racing/track/checkpoint.h"
#include "racing/track/checkpoint_list.h"
#include "racing/track/finish_line.h"
#include "racing/track/grid_spawn.h"
#include "racing/track/road.h"
#include "racing/track/set_track_position.h"
#include "racing/track/starting_grid.h"
#include "racing/track/track_config.h"
#include "racing/track/track_settings.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void RegisterRacingTypes(TypeRegistry& types) {
  // This type's `Describe` is defined in target_indicator.cpp, next to that of the arrow which
  // reads its icon.
  types.Add<TargetInfo>();
  types.Add<TargetIndicator>();
  types.Add<MinimapIndicator>();
  // Declares no `Describe` of its own: it has no fields to fill from content and finds its camera
  // and texture view in `OnStart`.
  types.Add<MinimapImageStatic>();
  types.Add<MinimapCameraController>();
  types.Add<Rotate>();
  types.Add<PerspectiveScaler>();
  types.Add<LookAtCamera>();
  types.Add<FOVScaler>();
  types.Add<FollowBody>();
  types.Add<FixedOffset>();
  types.Add<CameraSeeThroughTarget>();
  types.Add<AutoRotate>();
  types.Add<TrackSettings>();
  types.Add<TrackConfig>();
  types.Add<StartingGrid>();
  // Its schema covers only the button, icon and progress bar. The skill and the link to the shared
  // energy come from `RaceState`, which looks for this component on the children of its container.
  types.Add<SkillUI>();
  types.Add<SetTrackPosition>();
  types.Add<Road>();
  types.Add<RaceState>();
  types.Add<GridSpawn>();
  types.Add<FinishLine>();
  types.Add<CheckpointList>();
  types.Add<Checkpoint>();
  // `carMaxSpeed` is optional in its schema and starts at 1, so a gauge that leaves it out is
  // already full at 1 metre a second, where the number reads 3.
  types.Add<CarSpeedIndicator>();
  types.Add<AICheckpoint>();
  types.Add<Behaviour>();
  // `SkillUI` spawns this on the car for the skip and rocket fuel skills and sets its
  // `autoStartDuration`.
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
  // Holds the flags that `SkillUI` raises and lowers while a skill runs.
  types.Add<PlayerVehicleController>();
  types.Add<RaceController>();
  types.Add<RaceData>();
  // Has no header of its own name in the list above, and neither has `LevelSwitch` below; both
  // arrive through another include.
  types.Add<RaceDataCollection>();
  types.Add<StartRacing>();
  types.Add<ExtraRPGauge>();
  types.Add<LevelProgress>();
  types.Add<LevelSwitch>();
  types.Add<Slipstream>();
  types.Add<SpawnHandler>();
  types.Add<StartingGridBoost>();
  types.Add<SteeringStrip>();
  // Written without a namespace, whereas the speedometer's bar spells out `engine::Surface`.
  types.Add<Surface>();
  types.Add<SurfaceInfo>();
  types.Add<SurfaceTrigger>();
  types.Add<TouchArea>();
  types.Add<VehicleAI>();
  types.Add<VehicleController>();
  types.Add<WheelTrail>();
}

}  // namespace game
