#pragma once

#include "framework/engine_names.h"

namespace game {

class StarContainer;

/// The HUD's league badge: the city's profits against the league's need, its racing points against
/// the next boss race, and a call when a boss race or the league-up is due.
class LeagueProgressUI : public Component {
 public:
  static void Describe(Schema<LeagueProgressUI>& schema);

  void OnEnable() override;

  void UpdateUI();
  void SetStarRating();

 private:
  void Refresh();

  Ref<SceneObject> mainContainer;
  Ref<Slider> progressCash;
  Ref<Slider> progressRP;
  Ref<Image> leagueIcon;
  /// With the states "LeagueIcon" (a call to act) and "LeagueIconIdle".
  Ref<Animator> leagueIconAnimator;
  Ref<Text> leagueTitle;
  Ref<Image> nextLeagueIcon;
  Ref<StarContainer> starContainer;
};

}  // namespace game
