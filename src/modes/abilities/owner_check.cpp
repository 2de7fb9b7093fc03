/*
 * Accepts the owner itself at once, then looks for a bot's driver in the match, refusing without a
 * mode or record.
 */
#include "modes/abilities/owner_check.h"

#include "modes/game_mode_base.h"

namespace game {

bool IsSentByOwner(net::PlayerId owner, net::PlayerId sender) {
  if (sender == owner) return true;
  const Ref<GameModeBase> mode = GameModeBase::Instance;
  if (!mode) return false;
  const MatchInfo::Player record = mode->Match().FindPlayer(owner);
  return record && record->IsBot() && record->controllerPlayerId == sender;
}

}  // namespace game
