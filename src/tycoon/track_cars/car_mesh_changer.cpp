#include "tycoon/track_cars/car_mesh_changer.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"
#include "engine/render/mesh_renderer.h"
#include "tycoon_ui/cars/bot_car_data.h"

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
  // TODO(CityData): pick from the meshes of the city's botCars whose unlockLevel is below its saved
  // TrackLevel, and from baseMeshes only when there are none.
  if (baseMeshes.empty()) log::Error("{}", kNoMeshes);
  PickBody(baseMeshes);
}

void CarMeshChanger::InitializeForRace() {
  if (baseBotAssets.empty()) log::Error("{}", kNoMeshes);
  std::vector<Ref<Model>> meshPool;
  for (const Ref<BotCarData>& look : baseBotAssets) {
    std::ranges::copy(look->meshes, std::back_inserter(meshPool));
  }
  PickBody(meshPool);
}

void CarMeshChanger::PickBody(const std::vector<Ref<Model>>& meshPool) {
  if (!meshPool.empty()) bodyFilter->SetModel(Random::Shared().Pick(meshPool));
}

}  // namespace game
