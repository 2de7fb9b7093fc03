#include "online/register_types.h"

#include "engine/content/type_registry.h"
#include "online/battle_pass/battle_pass.h"
#include "online/game_info.h"
#include "online/items/item_asset.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/quests/quest.h"
#include "online/results/race_results.h"

namespace game {

void RegisterOnlineTypes(TypeRegistry& types) {
  types.Add<BattlePass>();
  types.Add<GameInfo>();
  types.Add<ItemAsset>();
  types.Add<Quest>();
  types.Add<RaceResults>();
  types.Add<ResultsRow>();
  types.Add<VehicleCustomization>();
  types.Add<VehicleDefinition>();
}

}  // namespace game
