/*
 * Gathers the assets of all collections into one list, which the static searches in the header
 * walk.
 */
#include "framework/assets/asset_collection.h"

#include "engine/content/load.h"

namespace game {

void AssetCollection::Describe(Schema<AssetCollection>& schema) {
  schema.Required("assets", &AssetCollection::assets);
}

const std::vector<Ref<MyAsset>>& AssetCollection::Catalogue() {
  // The optional tells "not loaded yet" from "loaded but empty", so a run without collections logs
  // its error once and not at each search.
  static PerRun<std::optional<std::vector<Ref<MyAsset>>>> catalogue;
  if (*catalogue) return **catalogue;

  const std::vector<Ref<AssetCollection>> collections = engine::LoadAssets<AssetCollection>();
  if (collections.empty()) log::Error("Could not find any assets from resources.");
  std::vector<Ref<MyAsset>>& all = catalogue->emplace();
  for (const Ref<AssetCollection>& collection : collections) {
    all.insert(all.end(), collection->assets.begin(), collection->assets.end());
  }
  return all;
}

}  // namespace game
