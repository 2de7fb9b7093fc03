#pragma once

#include <string_view>
#include <vector>

#include "engine/content/content.h"

/// Content by name, for the few places where no described field leads to it. A missing or faulty
/// file is an engine error and gives null.
namespace engine {

/// A template of content/templates, or the component `T` of its root.
template <class T = SceneObject>
Template<T> LoadTemplate(std::string_view name) {
  return Service<Content>().Load(name, Codec<Ref<T>>::Wanted()).template As<T>();
}

template <std::derived_from<Asset> T>
Ref<T> LoadAsset(std::string_view name) {
  return Service<Content>().Load(name, Codec<Ref<T>>::Wanted()).template As<T>();
}

/// Null without complaint when there is no such asset. The name may come from outside the game.
template <std::derived_from<Asset> T>
Ref<T> FindAsset(std::string_view name) {
  return Service<Content>().HasAsset(name, Codec<Ref<T>>::Wanted()) ? LoadAsset<T>(name) : nullptr;
}

/// Every `T` below `folder`, or every one at all: by file name, and within a file as written.
template <std::derived_from<Asset> T>
std::vector<Ref<T>> LoadAssets(std::string_view folder = "") {
  std::vector<Ref<T>> assets;
  for (const Ref<Entity>& asset : Service<Content>().LoadAssets(folder, Codec<Ref<T>>::Wanted())) {
    assets.push_back(asset.As<T>());
  }
  return assets;
}

/// A new asset with default fields, kept until the world ends.
template <std::derived_from<Asset> T>
Ref<T> CreateAsset(std::string name = "") {
  return static_cast<T&>(Service<Content>().Adopt(TypeInfoOf<T>().Create(), std::move(name)));
}

}  // namespace engine
