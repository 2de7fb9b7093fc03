/*
 * Picks a phrase for the manager to say, either from the league's state at the start of a session
 * or from the economy's balance during play. The second kind is held back by a timer that the
 * controller's update loop advances.
 */
#include "framework/player/player_controller.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/leagues/league_controller.h"

namespace game {
namespace {

constexpr float kSecondsBetweenAdvice = 30;
/// Up to this phase the missions tell a player what to buy.
constexpr int kLastGuidedPhase = 40;

// Both bounds are exclusive: 3.5 advises departments, 0.05 the manager, and anything from 0.1 to 3
// nothing.
std::optional<Character::PhraseManager> AdviceFor(float economyBalance) {
  if (economyBalance > 3) return Character::PhraseManager::AdviceUpgradeDepartments;
  if (economyBalance < 0.1f) return Character::PhraseManager::AdviceUpgradeManager;
  return std::nullopt;
}

}  // namespace

void GarageController::SaySessionStartAdvice() {
  const LeagueController& leagues = *LeagueController::Instance;
  const Character& manager = CharacterController::instance->manager;
  // The final milestone is tested first, so it wins when both conditions hold.
  if (leagues.IsFinalMilestone()) {
    manager.SayPhrase(Character::PhraseManager::StartSessionFinalMilestone);
  } else if (leagues.IsBossRaceReached()) {
    manager.SayPhrase(Character::PhraseManager::BossRaceAvailable);
  }
}

void GarageController::SayGarageStatusAdvice() {
  const float balance = EconomyController::instance->economyBalance;
  log::Info("Pondering advice {}", balance);
  if (timeSinceLastGarageAdvice <= kSecondsBetweenAdvice) return;
  if (PlayerController::instance->GetPlayer().phase <= kLastGuidedPhase) return;
  if (const auto advice = AdviceFor(balance)) {
    CharacterController::instance->manager.SayPhrase(*advice);
    // Restarted only after a phrase, so a balance that called for no advice does not delay the
    // next one.
    timeSinceLastGarageAdvice = 0;
  }
}

}  // namespace game
