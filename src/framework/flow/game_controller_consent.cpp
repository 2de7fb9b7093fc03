#include "framework/flow/game_controller.h"

namespace game {

// TODO(UIController): the terms and the two consent popups.
void GameController::AskForConsent() { InitializeAfterGDPR(); }

}  // namespace game
