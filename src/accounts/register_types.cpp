#include "accounts/register_types.h"

#include "accounts/bridge/account_sdk_example.h"
#include "accounts/bridge/account_system_controller.h"
#include "accounts/bridge/sign_in_sheet.h"
#include "accounts/bridge/sign_in_status.h"
#include "accounts/challenge/leaderboard_controller.h"
#include "accounts/events/event_results.h"
#include "accounts/events/leaderboard.h"
#include "accounts/events/leaderboard_main_menu.h"
#include "accounts/events/race_event_definition.h"
#include "accounts/events/race_event_item.h"
#include "accounts/library/account_system.h"
#include "accounts/profile/identity_widgets.h"
#include "engine/content/type_registry.h"

namespace game {

void RegisterAccountTypes(engine::TypeRegistry& types) {
  types.Add<kestrova::AccountSystem>();
  types.Add<AccountSDKExample>();
  types.Add<AccountSamplePanelButton>();
  types.Add<AccountSystemController>();
  types.Add<AvatarButton>();
  types.Add<AvatarPortraitItem>();
  types.Add<AvatarView>();
  types.Add<BattlePassAvatarItem>();
  types.Add<GameInit>();
  types.Add<PlayerNameText>();
  types.Add<SignInSheet>();
  types.Add<SignInStatus>();
  types.Add<LeaderboardController>();
  types.Add<LeaderBoardRewardEntry>();
  types.Add<LeaderboardRewardCollection>();
  types.Add<RaceEventDefinition>();
  types.Add<EventResults>();
  types.Add<Leaderboard>();
  types.Add<LeaderboardButton>();
  types.Add<LeaderboardMainMenu>();
  types.Add<RaceEventInfoItem>();
  types.Add<RaceEventItem>();
}

}  // namespace game
