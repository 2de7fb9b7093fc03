#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  /// 1 where a renderer's "_Color" repaints the surface (a car's body, a shirt), 0 where it stays.
  float paint = 0;
  /// 1 where the surface shines by itself (lamps, signs), 0 where the sun lights it.
  float glow = 0;
};

/// Triangles in main memory: what models are built into, and what the renderer, mesh colliders
/// and the navigation bake read. A triangle (a, b, c) faces along Cross(b - a, c - a).
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
