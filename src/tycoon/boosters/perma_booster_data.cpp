/*
 * Maps the asset fields of a permanent booster's design and finds a design by its type. The lookup
 * walks one shared list, which `Designs` fills from the "Boosters" assets when it is created.
 */
#include "tycoon/boosters/perma_booster_data.h"

#include "engine/content/load.h"
#include "engine/content/schema.h"

namespace game {
namespace {

/// Every sale asks for a booster, so the folder is listed only once.
struct Designs {
  std::vector<Ref<PermaBoosterData>> all = engine::LoadAssets<PermaBoosterData>("Boosters");
};

}  // namespace

void PermaBoosterData::Describe(Schema<PermaBoosterData>& schema) {
  schema.Field("title", &PermaBoosterData::title);
  schema.Field("titleLocalized", &PermaBoosterData::titleLocalized);
  schema.Field("description", &PermaBoosterData::description);
  schema.Field("descriptionLocalized", &PermaBoosterData::descriptionLocalized);
  // The asset's key differs from the member's name; renaming the key would cut existing assets off
  // from this field.
  schema.Field("boosterType", &PermaBoosterData::type);
  schema.Field("costCurrencyType", &PermaBoosterData::costCurrencyType);
  schema.Field("baseCost", &PermaBoosterData::baseCost);
  schema.Field("maxLevel", &PermaBoosterData::maxLevel);
  schema.Field("icon", &PermaBoosterData::icon);
  schema.Field("boostPerLevel", &PermaBoosterData::boostPerLevel);
}

Ref<PermaBoosterData> PermaBoosterData::OfType(PermaBoosterType type) {
  for (const Ref<PermaBoosterData>& design : engine::Service<Designs>().all) {
    if (design->type == type) return design;
  }
  // `PermaBooster::LoadByType` takes null as a sign to keep the design and level it already has.
  return nullptr;
}

}  // namespace game
