/*
 * Keeps the player's record, and passes the nick and the daily purchase date through the save's
 * global scope.
 */
#include "framework/player/player.h"

#include "engine/core/strings.h"
#include "framework/player/player_keys.h"
#include "framework/save/game_state_controller.h"

namespace game {
namespace {

constexpr float kSecondsPerPhase = 15;

}  // namespace

void Player::Initialize() {
  initialized = true;
  analyticsEnabled = true;
  ++sessionsPlayed;
}

const std::string& Player::GetNick() const {
  log::Info("Getting player nick: {}", nick);
  return nick;
}

void Player::SetNick(std::string value) {
  log::Info("Setting player nick: {}", value);
  nick = std::move(value);
  SaveStore().SetData(player_keys::kNick, nick, GameState::GlobalData);
}

void Player::UpdateTimePlayed(float timeElapsed) {
  timePlayed += timeElapsed;
  // With 15 seconds per phase, 47 seconds give phase 3. Up to and including 15 seconds the phase
  // keeps the value it had.
  if (timePlayed > kSecondsPerPhase) phase = static_cast<int>(timePlayed / kSecondsPerPhase);
}

bool Player::IsIAPBought(std::string_view iapId) const {
  // The search goes one way: asking for "pack" finds a bought "pack_2", but not the reverse.
  return std::ranges::any_of(
      purchasedIAPs, [&](const std::string& bought) { return engine::Contains(bought, iapId); });
}

// The date goes to the scoped store, not to the field named dailyCarModPurchased.
void Player::SetDailyCarModPurchased(DateTime date) {
  SaveStore().SetDataTime(player_keys::kDailyCarModPurchased, date, GameState::GlobalData);
}

DateTime Player::GetDailyCarModPurchased() const {
  return SaveStore().GetDataTime(player_keys::kDailyCarModPurchased, GameState::GlobalData);
}

}  // namespace game
