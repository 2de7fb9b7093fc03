#pragma once

#include "engine/core/math.h"

namespace engine {

using PixelSize = glm::ivec2;

/// Whole pixels of a window, a target or a texture. On windows and targets y counts from the
/// bottom.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  PixelSize Size() const { return {width, height}; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
