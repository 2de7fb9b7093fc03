#pragma once

#include <map>
#include <memory>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/sprite/sprite.h"

namespace engine {

/// Sprites rendered at a ladder of sizes, so that each is drawn from one just larger than it shows.
class SpriteCache {
 public:
  AtlasRegion Get(const Sprite& sprite, Vec2 shownPixels);
  /// Forgets everything if it has grown too large. Call it between frames.
  void Trim();

 private:
  AtlasRegion Build(const SpriteSource& source, int longerSide);

  Atlas atlas{gpu::Texture::Format::Rgba};
  /// By source and longer side.
  std::map<std::shared_ptr<const SpriteSource>, std::map<int, AtlasRegion>> regions;
};

}  // namespace engine
