#include "tycoon_ui/popups/popup_follow_ups.h"

#include "services/offers/offers_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr std::string_view kFirstOfferMission = "selltobuildtires";

void AfterDepartmentUpgrade() {
  // Shut by the game, say as a mission of upgrades completes under the player's taps: an offer or
  // a word of advice now would open where the next tap lands. The next close the player makes
  // brings them.
  if (UIController::instance->ClosingAll()) return;
  if (UIController::IsRatingDue()) {
    log::Info("Showing rating popup");
    UIController::instance->ShowRatingPopup();
    return;
  }
  // The first offer waits until the player has sold enough to build the tyre shop, and while
  // somebody speaks, since it would open under the speech bubble; a later close brings it.
  const bool speaking = UIController::instance->IsPopupOpen(PopupType::CharacterDialogue);
  if (!speaking && OffersController::instance &&
      !OffersController::instance->popupShownThisSession &&
      MissionController::IsComplete(kFirstOfferMission, Mission::kFirstCityScene)) {
    OffersController::instance->ShowOfferForPlacement(OfferPlacement::ClosePopup1);
    return;
  }
  log::Info("Saying garage status advice");
  GarageController::instance->SayGarageStatusAdvice();
}

void AfterIdleCoins() {
  if (LeagueController::Instance->GetCurrentLeagueLevelActive()) {
    GarageController::SaySessionStartAdvice();
  }
}

void AfterRaceResults() {
  const LeagueController& leagues = *LeagueController::Instance;
  if (!leagues.GetCurrentLeagueLevelActive() || !leagues.IsBossRaceReached()) return;
  if (leagues.currentMilestone >= leagues.GetCurrentLeague().data->milestones) return;
  CharacterController::instance->manager.SayPhrase(Character::PhraseManager::BossRaceAvailable,
                                                   PopupType::LeaguePrestige);
}

}  // namespace

void FollowUpOnClosed(PopupType type) {
  if (UIController::instance->HoldsDialogueBack(type))
    UIController::instance->ShowWaitingDialogue();
  switch (type) {
    case PopupType::CharacterDialogue:
      return UIController::instance->ShowNextDialogue();
    case PopupType::DepartmentUpgrade:
      return AfterDepartmentUpgrade();
    case PopupType::IdleCoins:
      return AfterIdleCoins();
    case PopupType::RacingEnd:
      return AfterRaceResults();
    default:
      return;
  }
}

}  // namespace game
