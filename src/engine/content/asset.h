#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {

template <class T>
class Schema;

/// Shared, mutable data from a content file. It is loaded once, keeps its address, outlives every
/// scene and ends with the world.
class Asset : public Entity {
 public:
  /// The folder of content/ that holds its kind. A type may name one of its own, whose files then
  /// need no "type".
  static constexpr std::string_view kFolder = "assets";

  static void Describe(Schema<Asset>&) {}

  /// Runs once its own fields, and those of all it refers to, are set. An exception thrown here is
  /// reported as a fault of the file.
  virtual void OnLoad() {}

  /// The name that content refers to it by, such as "cars/stinger".
  const std::string& AssetPath() const { return assetPath; }
  /// The last part of that: "stinger".
  std::string_view Name() const {
    return std::string_view(assetPath).substr(assetPath.rfind('/') + 1);
  }

  std::string DebugName() const override { return Entity::DebugName() + " \"" + assetPath + '"'; }

 private:
  friend class Content;

  std::string assetPath;
};

}  // namespace engine
