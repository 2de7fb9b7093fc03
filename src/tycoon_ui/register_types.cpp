/*
 * Makes the tycoon UI's types known to the content type registry, with one Add call for each and
 * no state of its own. Add receives nothing but the type, so each must be fully declared here,
 * which is why the list of headers is so long.
 */
#include "tycoon_ui/register_types.h"

#include "engine/content/type_registry.h"
#include "tycoon_ui/cars/bot_car_data.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/car_select_ui.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/cars/driver_view_ui.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/cars/upgrade_my_car_ui.h"
#include "tycoon_ui/challenge/daily_challenge_energy.h"
#include "tycoon_ui/challenge/leaderboard_widgets.h"
#include "tycoon_ui/challenge/race_challenge_view_ui.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/customizations/car_customization_manager.h"
#include "tycoon_ui/customizations/car_prop_enabler.h"
#include "tycoon_ui/daily_missions/daily_mission_manager.h"
#include "tycoon_ui/daily_missions/daily_mission_panel.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/events/event_icon_ui.h"
#include "tycoon_ui/hud/currency_counter_ui.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/hud/online_menu_button.h"
#include "tycoon_ui/hud/pop_up_resource_counter.h"
#include "tycoon_ui/idle/idle_money_popup.h"
#include "tycoon_ui/inventory/chest_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/leagues/league_data.h"
#include "tycoon_ui/leagues/league_item.h"
#include "tycoon_ui/leagues/league_prestige.h"
#include "tycoon_ui/leagues/league_progress_ui.h"
#include "tycoon_ui/leagues/league_unlocker.h"
#include "tycoon_ui/leagues/league_up_view.h"
#include "tycoon_ui/leagues/reward_animation_helper.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/milestone_panel.h"
#include "tycoon_ui/missions/milestone_tester.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/missions/mission_pointers.h"
#include "tycoon_ui/missions/mission_ui.h"
#include "tycoon_ui/missions/mission_ui_item.h"
#include "tycoon_ui/missions/mission_unlocker.h"
#include "tycoon_ui/popups/link_notice.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/races/race_item.h"
#include "tycoon_ui/races/race_results_ui.h"
#include "tycoon_ui/races/race_rewards_panel.h"
#include "tycoon_ui/races/race_select_ui.h"
#include "tycoon_ui/races/racing_reward_ui.h"
#include "tycoon_ui/rewards/reward_showcase.h"
#include "tycoon_ui/rewards/rewards_ui.h"
#include "tycoon_ui/rewards/showcase_vehicle_instantiator.h"
#include "tycoon_ui/screens/department_upgrade_item_ui.h"
#include "tycoon_ui/screens/economy_balance_ui.h"
#include "tycoon_ui/screens/minion_ui.h"
#include "tycoon_ui/screens/minions_view_ui.h"
#include "tycoon_ui/screens/supervisor_card.h"
#include "tycoon_ui/screens/supervisor_ui.h"
#include "tycoon_ui/screens/track_upgrade_ui.h"
#include "tycoon_ui/screens/upgrade_button.h"
#include "tycoon_ui/screens/upgrade_button_ui.h"
#include "tycoon_ui/screens/upgrade_department_ui.h"
#include "tycoon_ui/screens/upgrade_manager_ui.h"
#include "tycoon_ui/settings/settings_view.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/animation_auto_destroy.h"
#include "tycoon_ui/widgets/destination_bar.h"
#include "tycoon_ui/widgets/destroy_in.h"
#include "tycoon_ui/widgets/dynamic_button.h"
#include "tycoon_ui/widgets/grid_cell_scaler.h"
#include "tycoon_ui/widgets/loading_inner.h"
#include "tycoon_ui/widgets/loading_overlay.h"
#include "tycoon_ui/widgets/notifiy_trigger.h"
#include "tycoon_ui/widgets/play_ui_animation.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"
#include "tycoon_ui/widgets/star_container.h"
#include "tycoon_ui/widgets/tap_through.h"
#include "tycoon_ui/widgets/text_fx.h"
#include "tycoon_ui/widgets/tier_title_text.h"
#include "tycoon_ui/widgets/touchable.h"
#include "tycoon_ui/widgets/tutorial_pointer_ui.h"
#include "tycoon_ui/widgets/ui_event_forwarder.h"
#include "tycoon_ui/widgets/ui_fade_transition.h"
#include "tycoon_ui/widgets/ui_helper.h"
#include "tycoon_ui/world_map/world_map_view.h"

namespace game {

// A new type needs its header above and a line here. The race components, for example, define
// Describe in their own files but do not register themselves there, so a forgotten line has
// nothing to make up for it. The order follows neither the alphabet nor the includes, so search
// for a name before adding it. No result comes back from this function.
void RegisterTycoonUiTypes(TypeRegistry& types) {
  types.Add<AnimationAutoDestroy>();
  types.Add<OnlineMenuButton>();
  types.Add<DailyChallengeEnergy>();
  types.Add<DailyChallengeEnergyViewUI>();
  // This name and the next are written with a capital B, unlike the other leaderboard types below,
  // so a case-sensitive search for one spelling misses the rest.
  types.Add<LeaderBoardButtonUI>();
  types.Add<LeaderBoardRewardView>();
  types.Add<LeaderboardItemUI>();
  types.Add<LeaderboardRewardItemUI>();
  types.Add<LeaderboardRewardPreview>();
  types.Add<LeaderboardViewUI>();
  types.Add<PlayerNickInputView>();
  types.Add<RaceChallengeViewUI>();
  types.Add<CarCustomizationAsset>();
  types.Add<CarSelectUI>();
  types.Add<CarSelectionScreenUI>();
  types.Add<CarUI>();
  types.Add<DriverSkillItem>();
  types.Add<DriverViewUI>();
  types.Add<CarCustomizationRarity>();
  types.Add<CarCustomizationsCatalogAsset>();
  types.Add<CarCustomizationManager>();
  types.Add<CarCustomizationUIObject>();
  types.Add<CarPropEnabler>();
  types.Add<ShowcaseVehicleInstantiator>();
  // Data types such as this one share the list with the components; there is no separate
  // registration for them here.
  types.Add<ChestData>();
  types.Add<RewardItemUI>();
  types.Add<RewardsUI>();
  types.Add<RewardShowcase>();
  types.Add<SettingsButton>();
  types.Add<SettingsToggle>();
  types.Add<SettingsView>();
  types.Add<CharacterController>();
  types.Add<CharacterData>();
  types.Add<CurrencyCounterUI>();
  types.Add<DestinationBar>();
  types.Add<DestroyIn>();
  types.Add<DynamicButton>();
  types.Add<GridCellScaler>();
  types.Add<LoadingOverlay>();
  // The underscore belongs to the class name, and the name has to match the declaration exactly.
  types.Add<Loading_inner>();
  types.Add<NotificationUI>();
  // Spelled as the class and its header are; changing it means changing all of them together.
  types.Add<NotifiyTrigger>();
  types.Add<PlayUIAnimation>();
  types.Add<PopUpResourceCounter>();
  types.Add<RaceButton>();
  // RaceSelectUI creates its rows from a template of this type. Its header only forward-declares
  // RaceItem, RaceRewardsPanel and ProgressBarUI, so including that header alone would not be
  // enough for these lines. The RaceData that a row shows comes from racing/entry and is not added
  // in this list.
  types.Add<RaceItem>();
  types.Add<RaceResultsUI>();
  types.Add<RaceRewardsPanel>();
  types.Add<RaceSelectUI>();
  // Declared together with the counter on the next line, in racing_reward_ui.h. One is the prize
  // on the track, the other the row of icons shown during the race.
  types.Add<RacingRewardUI>();
  types.Add<RacingRewardsCounterUI>();
  // Despite its name, this one is declared in race_results_ui.h. The league reward container of
  // RaceResultsUI expects its children to be of this type, so the two belong together.
  types.Add<RacingRewardItemUI>();
  // Shared by the race meter, the boss panel of the race list and the race results, which all hold
  // references to it.
  types.Add<ProgressBarUI>();
  types.Add<BotCarData>();
  // The race list reads the chosen car's icon and title from this data.
  types.Add<CarData>();
  types.Add<DriverData>();
  types.Add<DriverSkillData>();
  types.Add<IdleMoneyPopup>();
  types.Add<PlayerCar>();
  types.Add<PlayerInventoryController>();
  types.Add<StarContainer>();
  types.Add<TextFX>();
  types.Add<TierTitleText>();
  types.Add<TapThrough>();
  types.Add<Touchable>();
  types.Add<TutorialPointerUI>();
  types.Add<UIController>();
  types.Add<UIEventForwarder>();
  types.Add<UIFadeTransition>();
  types.Add<UIHelper>();
  types.Add<UIPopup>();
  types.Add<LinkNotice>();
  types.Add<DailyMissionManager>();
  types.Add<DailyMissionPanel>();
  types.Add<DailyMissionPanelButton>();
  types.Add<MilestoneData>();
  types.Add<MilestoneItem>();
  types.Add<MilestonePanel>();
  types.Add<MilestoneTester>();
  types.Add<MilestoneTrack>();
  types.Add<MilestoneUI>();
  types.Add<MissionController>();
  types.Add<MissionData>();
  types.Add<MissionPointers>();
  types.Add<MissionUI>();
  types.Add<MissionUIItem>();
  types.Add<MissionUnlocker>();
  types.Add<UpgradeMyCarUI>();
  types.Add<CarUpgradeItem>();
  types.Add<WorldMapView>();
  types.Add<WorldMapCityUI>();
  types.Add<UpgradeManagerUI>();
  types.Add<UpgradeDepartmentUI>();
  types.Add<UpgradeButtonUI>();
  types.Add<UnitUpgradeButton>();
  types.Add<UpgradeButton>();
  types.Add<TrackUpgradeUI>();
  types.Add<SupervisorUI>();
  types.Add<SupervisorCard>();
  types.Add<MiniMechanicItemUI>();
  types.Add<MinionsViewUI>();
  types.Add<MinionUI>();
  types.Add<GarageSignUI>();
  types.Add<EconomyBalanceUI>();
  types.Add<DepartmentUpgradeItemUI>();
  types.Add<CityData>();
  types.Add<EventController>();
  types.Add<EventIconUI>();
  // The race list takes the current league, the milestone and the boss progress from this
  // controller, and the tracks, the boss and the number of milestones from the LeagueData
  // registered next.
  types.Add<LeagueController>();
  types.Add<LeagueData>();
  types.Add<LeagueItem>();
  types.Add<LeaguePrestige>();
  types.Add<LeagueProgressUI>();
  types.Add<LeagueUnlocker>();
  types.Add<LeagueUpView>();
  types.Add<RewardAnimationHelper>();
}

}  // namespace game
