/*
 * Hands the framework's types to the type registry, one `Add` for each, in a single call. The
 * registry belongs to the caller and no state is kept here. The includes are needed in full
 * because `Add` is a template that is instantiated with each type.
 */
#include "framework/register_types.h"

#include "engine/content/type_registry.h"
#include "framework/assets/asset_collection.h"
#include "framework/assets/icon_collection.h"
#include "framework/assets/scriptable_event.h"
#include "framework/assets/trigger_events.h"
#include "framework/flow/build_variant_options.h"
#include "framework/flow/event_system_config.h"
#include "framework/flow/game_controller.h"
#include "framework/flow/initializer.h"
#include "framework/flow/intro_player.h"
#include "framework/flow/load_scene_after_video.h"
#include "framework/flow/scene_object_list.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"

namespace game {

void RegisterFrameworkTypes(TypeRegistry& types) {
  // The list is alphabetical, which makes a missing type easy to spot. A new type needs its header
  // above as well as its line here.
  types.Add<AssetCollection>();
  types.Add<BuildVariantOptions>();
  types.Add<EventSystemConfig>();
  types.Add<GameController>();
  types.Add<GameStateController>();
  types.Add<IconCollection>();
  types.Add<Initializer>();
  types.Add<IntroPlayer>();
  types.Add<LoadSceneAfterVideo>();
  types.Add<PlayerController>();
  types.Add<SceneObjectList>();
  types.Add<ScriptableEvent>();
  types.Add<StatsManager>();
  types.Add<TriggerEvents>();
}

}  // namespace game
