/*
 * Leaves the city in a fixed order: popups and save come first, while the city is still the loaded
 * scene, and the scene change comes last.
 */
#include "tycoon_ui/hud/online_menu_button.h"

#include "accounts/profile/player_profile.h"
#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void OnlineMenuButton::Describe(Schema<OnlineMenuButton>& schema) {
  schema.Required("menuScene", &OnlineMenuButton::menuScene);
  schema.Action("Open", &OnlineMenuButton::Open);
}

void OnlineMenuButton::Open() {
  GameController& game = *GameController::instance;
  // A tap during a level load is dropped whole, without a save.
  if (game.IsLoadingLevel()) return;
  UIController::instance->HidePopups();
  SaveStore().SaveGame();
  // The menu's screens show the online profile from their first frame.
  PlayerProfile::local();
  game.LoadOnlineMenu(menuScene);
}

}  // namespace game
