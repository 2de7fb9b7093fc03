#pragma once

#include "framework/engine_names.h"

namespace game {

class LeagueUpView;

/// Passes the league-up animation's calls on to its view.
class RewardAnimationHelper : public Component {
 public:
  static void Describe(Schema<RewardAnimationHelper>& schema);

  void SetNextImage();
  void SetFirstImage();

 private:
  Ref<LeagueUpView> leagueUpView;
};

}  // namespace game
