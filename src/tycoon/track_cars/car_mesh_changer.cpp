/*
 * Gathers body models into one pool and puts one drawn at random on `bodyFilter`. The garage pool
 * holds the current city's looks, filtered by the saved track level, with `baseMeshes` as the
 * fallback; the race pool takes `baseBotAssets` whatever their unlock level.
 */
#include "tycoon/track_cars/car_mesh_changer.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/render/mesh_renderer.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/cars/bot_car_data.h"
#include "tycoon_ui/leagues/city_data.h"

namespace game {

namespace {

constexpr std::string_view kNoMeshes = "No Base Meshes set for bot cars!";

}  // namespace

void CarMeshChanger::Describe(Schema<CarMeshChanger>& schema) {
  schema.Required("bodyFilter", &CarMeshChanger::bodyFilter);
  schema.Field("baseMeshes", &CarMeshChanger::baseMeshes);
  schema.Field("baseBotAssets", &CarMeshChanger::baseBotAssets);
}

void CarMeshChanger::InitializeForGarage() {
  std::vector<Ref<Model>> meshPool;
  if (const Ref<CityData> city = LevelSettings::GetCurrentCity()) {
    const int trackLevel = SaveStore().GetDataInt(DataType::TrackLevel, city->sceneName);
    for (const Ref<BotCarData>& look : city->botCars) {
      // The comparison is strict: a look with unlock level 3 joins the pool once the track level
      // is 4.
      if (look->unlockLevel < trackLevel)
        std::ranges::copy(look->meshes, std::back_inserter(meshPool));
    }
  }
  if (!meshPool.empty()) return PickBody(meshPool);
  if (baseMeshes.empty()) log::Error("{}", kNoMeshes);
  PickBody(baseMeshes);
}

void CarMeshChanger::InitializeForRace() {
  if (baseBotAssets.empty()) log::Error("{}", kNoMeshes);
  std::vector<Ref<Model>> meshPool;
  for (const Ref<BotCarData>& look : baseBotAssets) {
    // Meshes are pooled singly, so a look with three of them fills three places in the draw.
    std::ranges::copy(look->meshes, std::back_inserter(meshPool));
  }
  PickBody(meshPool);
}

void CarMeshChanger::PickBody(const std::vector<Ref<Model>>& meshPool) {
  // An empty pool leaves the body as it was.
  if (!meshPool.empty()) bodyFilter->SetModel(Random::Shared().Pick(meshPool));
}

}  // namespace game
