#pragma once

#include "engine/render/pixel_rect.h"
#include "engine/ui/raster/picture.h"

namespace engine {

/// Something that can paint itself at any size.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;

  /// Width over height.
  virtual float Aspect() const = 0;
  virtual Picture Render(PixelSize size) const = 0;
};

}  // namespace engine
