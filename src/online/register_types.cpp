/*
 * Adds the online types to the type registry in one pass, components such as QuestScreen as well
 * as assets such as Quest. The types shown with a static Describe set out there which fields and
 * actions they offer to content; this list only names the types and holds no data of its own.
 */
#include "online/register_types.h"

#include "engine/content/type_registry.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/battle_pass_progress_view.h"
#include "online/battle_pass/battle_pass_reward.h"
#include "online/battle_pass/battle_pass_view.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/battle_pass/reward_popup.h"
#include "online/debug/debug_settings.h"
#include "online/floaters/floater.h"
#include "online/floaters/floater_renderer.h"
#include "online/floaters/floater_text.h"
#include "online/floaters/score_floater.h"
#include "online/game_info.h"
#include "online/garage/customization_view.h"
#include "online/garage/paint_list.h"
#include "online/garage/vehicle_grid.h"
#include "online/garage/vehicle_list.h"
#include "online/items/item_asset.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/menus/menu_companions.h"
#include "online/menus/menu_manager.h"
#include "online/menus/racing_menu.h"
#include "online/quests/quest.h"
#include "online/quests/quest_screen.h"
#include "online/results/match_result_screen.h"
#include "online/results/race_results.h"
#include "online/results/result_screen.h"
#include "online/rewards/inventory_item_amount_text.h"
#include "online/rewards/reward_item.h"
#include "online/rewards/reward_view.h"
#include "online/rewards/shop_item.h"
#include "online/widgets/complex_carousel.h"
#include "online/widgets/connecting_popup.h"
#include "online/widgets/create_carousel.h"
#include "online/widgets/options_screen.h"
#include "online/widgets/popup.h"
#include "online/widgets/tab_button.h"
#include "online/widgets/tab_page.h"
#include "online/widgets/tab_view.h"

namespace game {

// The types are template arguments, so their headers are included above, and one header can serve
// several: quest_screen.h gives QuestScreen, QuestView and ProgressChecks. A new type takes a line
// here, and an include if its header is not there yet.
void RegisterOnlineTypes(TypeRegistry& types) {
  types.Add<BattlePass>();
  types.Add<BattlepassLevelView>();
  types.Add<BattlePassProgressView>();
  types.Add<BattlePassReward>();
  types.Add<BattlePassView>();
  types.Add<ChildMeshFitter>();
  types.Add<ComplexCarousel>();
  types.Add<ConnectingPopup>();
  types.Add<CreateCarousel>();
  types.Add<CustomizationView>();
  types.Add<Floater>();
  types.Add<FloaterImage>();
  types.Add<FloaterRenderer>();
  types.Add<FloaterText>();
  types.Add<GameInfo>();
  types.Add<GarageTab>();
  types.Add<InventoryItemAmountText>();
  // Quest has a line of its own further down although its schema extends this one: base and
  // derived type are added separately.
  types.Add<ItemAsset>();
  types.Add<MatchResultItem>();
  types.Add<MatchResultScreen>();
  types.Add<OptionsScreen>();
  types.Add<PaintList>();
  types.Add<PaintListItem>();
  types.Add<Popup>();
  types.Add<ProgressChecks>();
  // QuestCondition has a Describe too but no line here; Quest holds it by value in its condition
  // lists. QuestToken is not on the list either: it is a stored item of a profile, with a
  // serialized type name of its own.
  types.Add<Quest>();
  types.Add<QuestScreen>();
  types.Add<QuestView>();
  types.Add<RaceResults>();
  types.Add<RankupBar>();
  types.Add<ResultScreen>();
  types.Add<ResultsRow>();
  types.Add<RewardItemAvatar>();
  types.Add<RewardItemCoin>();
  types.Add<RewardItemFame>();
  types.Add<RewardItemVehicle>();
  types.Add<RewardItemVehicleCustomization>();
  types.Add<RewardItemXP>();
  types.Add<RewardPopup>();
  types.Add<RewardView>();
  types.Add<ScoreFloater>();
  types.Add<SelectHero>();
  types.Add<ShopItem>();
  types.Add<ShopItemDailyGift>();
  types.Add<ShopItemDoubleUp>();
  types.Add<ShopItemRewardedVideo>();
  types.Add<TabButton>();
  types.Add<TabPage>();
  types.Add<TabView>();
  types.Add<UiPopupBase>();
  types.Add<UpgradeList>();
  types.Add<VehicleCustomization>();
  types.Add<VehicleDefinition>();
  types.Add<VehicleGrid>();
  types.Add<VehicleGridItem>();
  types.Add<VehicleList>();
  types.Add<VehicleSlicer>();
  // From here on the names no longer follow the alphabet, so look through this tail as well before
  // adding a type.
  types.Add<DoubleXpIndicator>();
  types.Add<HiddenDebugButton>();
  types.Add<MenuManager>();
  types.Add<RacingMenu>();
  types.Add<DebugSettings>();
}

}  // namespace game
