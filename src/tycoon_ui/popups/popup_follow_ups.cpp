#include "tycoon_ui/popups/popup_follow_ups.h"

#include "services/offers/offers_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

void AfterDepartmentUpgrade() {
  if (UIController::IsRatingDue()) {
    log::Info("Showing rating popup");
    UIController::instance->ShowRatingPopup();
    return;
  }
  // TODO(MissionController): also only once mission "selltobuildtires" of "QTV_Tycoon1v2" is
  // complete.
  if (OffersController::instance && !OffersController::instance->popupShownThisSession) {
    OffersController::instance->ShowOfferForPlacement(OfferPlacement::ClosePopup1);
    return;
  }
  log::Info("Saying garage status advice");
  GarageController::instance->SayGarageStatusAdvice();
}

void AfterIdleCoins() {
  // TODO(LeagueController): if GetCurrentLeagueLevelActive, the garage's SaySessionStartAdvice.
}

void AfterRaceResults() {
  // TODO(LeagueController): if GetCurrentLeagueLevelActive, IsBossRaceReached and currentMilestone
  // is below the league's milestones, the manager says BossRaceAvailable, leading to
  // LeaguePrestige.
}

}  // namespace

void FollowUpOnClosed(PopupType type) {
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
