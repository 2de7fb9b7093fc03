#pragma once

#include <cstddef>

namespace engine {

/// How much drawing a frame took.
struct DrawCounts {
  /// Of the meshes that cameras saw.
  size_t calls = 0;
  size_t triangles = 0;
  /// How many cameras had to draw their map of static shadows anew.
  int shadowRedraws = 0;
};

}  // namespace engine
