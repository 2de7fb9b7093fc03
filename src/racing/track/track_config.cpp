#include "racing/track/track_config.h"

#include "engine/animation/spline.h"
#include "engine/animation/spline_spawner.h"
#include "engine/content/schema.h"
#include "framework/save/game_state_controller.h"
#include "racing/track/road.h"

namespace game {

void TrackConfig::Describe(Schema<TrackConfig>& schema) {
  schema.Required("splineObjectControllerCash", &TrackConfig::splineObjectControllerCash);
  schema.Required("splineObjectControllerLeague", &TrackConfig::splineObjectControllerLeague);
}

void TrackConfig::OnCreate() {
  if (instance && instance.Get() != this) {
    DestroyComponentNow();
    return;
  }
  instance = Ref(this);
  const Ref<SceneObject> road = FindObject("Road");
  const Ref<Spline> spline = road ? road->GetComponent<Spline>() : nullptr;
  splineObjectControllerCash->SetSpline(spline);
  splineObjectControllerLeague->SetSpline(spline);
}

void TrackConfig::OnStart() {
  log::Info("Spline object controller start");
  // TODO(RaceData): give the cash spawner PickupsLeft of data's rewardCashAmount under
  // kCollectedCashKey, and the league spawner that of its rewardLeagueAmount.
}

int TrackConfig::PickupsLeft(int offered, std::string_view collectedKey, std::string_view raceId) {
  const std::string key = std::string(collectedKey).append(raceId);
  return offered - SaveStore().GetDataInt(key, GameState::GlobalData, 0);
}

}  // namespace game
