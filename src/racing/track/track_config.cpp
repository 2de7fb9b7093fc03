/*
 * Prepares a track scene for its race. OnCreate claims the single instance, hands the road's
 * spline to both pickup spawners and applies the city's road material; OnStart then sets how many
 * pickups each spawner holds. The counts are the race's offer less what the save store has as
 * collected.
 */
#include "racing/track/track_config.h"

#include "engine/animation/spline.h"
#include "engine/animation/spline_spawner.h"
#include "engine/content/schema.h"
#include "engine/render/mesh_renderer.h"
#include "framework/save/game_state_controller.h"
#include "racing/entry/race_data.h"
#include "racing/entry/race_keys.h"
#include "racing/track/road.h"
#include "tycoon_ui/leagues/city_data.h"

namespace game {

void TrackConfig::Describe(Schema<TrackConfig>& schema) {
  schema.Required("data", &TrackConfig::data);
  schema.Required("splineObjectControllerCash", &TrackConfig::splineObjectControllerCash);
  schema.Required("splineObjectControllerLeague", &TrackConfig::splineObjectControllerLeague);
}

void TrackConfig::OnCreate() {
  if (instance && instance.Get() != this) {
    DestroyComponentNow();
    // Returns before `instance` is touched, so the first one stays in place.
    return;
  }
  instance = Ref(this);
  const Ref<SceneObject> road = FindObject("Road");
  // A scene without a "Road" object passes a null spline to both spawners.
  const Ref<Spline> spline = road ? road->GetComponent<Spline>() : nullptr;
  splineObjectControllerCash->SetSpline(spline);
  splineObjectControllerLeague->SetSpline(spline);
  const Ref<CityData>& city = data->city;
  if (road && city && city->roadMaterial) {
    if (const Ref<engine::MeshRenderer> renderer =
            road->GetComponentInChildren<engine::MeshRenderer>()) {
      renderer->SetMaterial(city->roadMaterial);
    }
  }
}

void TrackConfig::OnStart() {
  log::Info("Spline object controller start");
  splineObjectControllerCash->SetCount(GetAvailableCashAmount());
  splineObjectControllerLeague->SetCount(
      PickupsLeft(data->rewardLeagueAmount, race_keys::kCollectedLeaguePoints, data->id));
}

int TrackConfig::GetAvailableCashAmount() const {
  return PickupsLeft(data->rewardCashAmount, race_keys::kCollectedCash, data->id);
}

int TrackConfig::PickupsLeft(int offered, std::string_view collectedKey, std::string_view raceId) {
  // An offer of 10 with 4 collected leaves 6; a race without a counter reads 0 and leaves all 10.
  return offered -
         SaveStore().GetDataInt(race_keys::ForRace(collectedKey, raceId), race_keys::kScope, 0);
}

}  // namespace game
