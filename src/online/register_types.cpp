#include "online/register_types.h"

#include "engine/content/type_registry.h"
#include "online/battle_pass/battle_pass.h"
#include "online/debug/debug_settings.h"
#include "online/floaters/floater.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/floaters/score_floater.h"
#include "online/game_info.h"
#include "online/items/item_asset.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/menus/menu_companions.h"
#include "online/menus/menu_manager.h"
#include "online/menus/racing_menu.h"
#include "online/quests/quest.h"
#include "online/results/race_results.h"
#include "online/widgets/complex_carousel.h"
#include "online/widgets/connecting_popup.h"
#include "online/widgets/create_carousel.h"
#include "online/widgets/options_screen.h"
#include "online/widgets/popup.h"
#include "online/widgets/tab_button.h"
#include "online/widgets/tab_page.h"
#include "online/widgets/tab_view.h"

namespace game {

void RegisterOnlineTypes(TypeRegistry& types) {
  types.Add<BattlePass>();
  types.Add<Floater>();
  types.Add<FloaterImage>();
  types.Add<FloaterRenderer>();
  types.Add<FloaterText>();
  types.Add<GameInfo>();
  types.Add<ItemAsset>();
  types.Add<Quest>();
  types.Add<RaceResults>();
  types.Add<ResultsRow>();
  types.Add<ScoreFloater>();
  types.Add<VehicleCustomization>();
  types.Add<VehicleDefinition>();
  types.Add<ComplexCarousel>();
  types.Add<ConnectingPopup>();
  types.Add<CreateCarousel>();
  types.Add<OptionsScreen>();
  types.Add<Popup>();
  types.Add<TabButton>();
  types.Add<TabPage>();
  types.Add<TabView>();
  types.Add<DoubleXpIndicator>();
  types.Add<HiddenDebugButton>();
  types.Add<MenuManager>();
  types.Add<RacingMenu>();
  types.Add<DebugSettings>();
}

}  // namespace game
