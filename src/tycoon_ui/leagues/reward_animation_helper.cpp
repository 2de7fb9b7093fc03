/*
 * Forwards two actions, registered under names that content can refer to, straight to the
 * league-up view; the view is a required field because both calls use it without a check.
 */
#include "tycoon_ui/leagues/reward_animation_helper.h"

#include "engine/content/schema.h"
#include "tycoon_ui/leagues/league_up_view.h"

namespace game {

void RewardAnimationHelper::Describe(Schema<RewardAnimationHelper>& schema) {
  schema.Required("leagueUpView", &RewardAnimationHelper::leagueUpView);
  schema.Action("SetNextImage", &RewardAnimationHelper::SetNextImage);
  schema.Action("SetFirstImage", &RewardAnimationHelper::SetFirstImage);
}

void RewardAnimationHelper::SetNextImage() { leagueUpView->SetNextImage(); }

void RewardAnimationHelper::SetFirstImage() { leagueUpView->SetFirstImage(); }

}  // namespace game
