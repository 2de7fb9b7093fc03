#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shading.h"

namespace engine {

class SoftBatch;
class View;

/// One mesh at one place.
struct MeshItem {
  SharedMesh mesh;
  Mat4 matrix{1};
  /// In the world.
  Bounds bounds;
  Shading shading;
  int layer = 0;
  bool castsShadows = true;
  bool receivesShadows = true;
  /// Identifies, from frame to frame, an item that is expected to stay as it is.
  const void* staticKey = nullptr;
};

/// What an item that draws itself is given.
struct DrawContext {
  const View& view;
  SoftBatch& softBatch;
};

/// Something see-through that draws itself after the solid world: particles, a sign, a bar. It sets
/// its own `gpu::State`.
struct CustomItem {
  std::function<void(const DrawContext&)> draw;
  Bounds bounds;
  int layer = 0;
  /// Lower orders are drawn first, and within one order the farthest. Transparent meshes have 0.
  int order = 0;
};

/// Everything that one frame could show, whichever camera looks at it.
struct DrawList {
  std::vector<MeshItem> meshes;
  std::vector<CustomItem> customs;
};

constexpr bool HasLayer(std::uint32_t layers, int layer) { return (layers >> layer & 1) != 0; }

}  // namespace engine
