#pragma once

#include "engine/content/type_info.h"
#include "framework/assets/my_asset.h"

namespace game {

/// A list of identified assets. All the lists together are the catalogue that the static operations
/// search; the first match wins, and a miss is logged and gives null.
class AssetCollection : public Asset {
 public:
  static void Describe(Schema<AssetCollection>& schema);

  static Ref<MyAsset> FindAssetById(std::string_view id) { return FindAssetByType<MyAsset>(id); }

  template <class T>
  static Ref<T> FindAssetByType(std::string_view id) {
    for (const Ref<MyAsset>& asset : Catalogue()) {
      if (asset->id != id) continue;
      if (const Ref<T> found = asset.As<T>()) return found;
      log::Error("{} cannot be assigned from requested item.", engine::TypeName(typeid(T)));
    }
    log::Warning("Could not find anything from assets with id {}", id);
    return {};
  }

  template <class T>
  static std::vector<Ref<T>> FindAssetsByType() {
    std::vector<Ref<T>> all;
    for (const Ref<MyAsset>& asset : Catalogue()) {
      if (const Ref<T> found = asset.As<T>()) all.push_back(found);
    }
    return all;
  }

  template <class T>
  static Ref<T> FindAssetsByType(std::string_view targetId) {
    for (const Ref<T>& asset : FindAssetsByType<T>()) {
      if (asset->id == targetId) return asset;
    }
    log::Warning("Could not find any {} with id {}", engine::TypeName(typeid(T)), targetId);
    return {};
  }

  std::vector<Ref<MyAsset>> assets;

 private:
  /// The assets of all collections, loaded once a run.
  static const std::vector<Ref<MyAsset>>& Catalogue();
};

}  // namespace game
