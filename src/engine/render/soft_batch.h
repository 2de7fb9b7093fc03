#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/vertex_array.h"

namespace engine {

class View;

/// Collects unlit quads in the world that fade towards a round edge: puffs, glows, trails, blobs.
class SoftBatch {
 public:
  struct Corner {
    Vec3 position;
    Color color;
    /// The quad is solid at (0, 0) and gone at a distance of 1 from there.
    Vec2 offset;
  };

  struct Style {
    /// How much of the way from the edge to the middle is spent fading in.
    float softness = 1;
    bool isAdditive = false;
    /// Keeps what lies on the ground from flickering with it.
    bool hugsGround = false;
  };

  SoftBatch();

  /// The corners go round the quad.
  void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  /// An ellipse with two half axes.
  void AddDisc(Vec3 center, Vec3 across, Vec3 along, Color color);
  /// Draws what was added, and forgets it.
  void Flush(const View& view, const Style& style);

 private:
  gpu::Program program;
  gpu::Buffer buffer{gpu::Buffer::Kind::Vertices, gpu::Buffer::Usage::ChangesEveryFrame};
  gpu::VertexArray triangles;
  std::vector<Corner> corners;
};

}  // namespace engine
