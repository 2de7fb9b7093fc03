/*
 * Owns what it takes to draw paint lists frame after frame: the buffers, the vertex array that
 * ties them together, and the programs built so far.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"
#include "engine/render/gpu/vertex_array.h"
#include "engine/ui/paint/paint_list.h"

namespace engine {

/// Draws a paint list into the bound target, one call for each batch.
class PaintListRenderer {
 public:
  PaintListRenderer();

  void Draw(const PaintList& list, gpu::DepthTest depthTest);

 private:
  void Upload(const PaintList& list);
  void Use(const PaintMaterial& material, gpu::DepthTest depthTest, PixelRect viewport);
  const gpu::Program& ProgramFor(const PaintMaterial& material);

  gpu::Buffer vertexBuffer{gpu::Buffer::Kind::Vertices, gpu::Buffer::Usage::ChangesEveryFrame};
  gpu::Buffer indexBuffer{gpu::Buffer::Kind::Indices};
  gpu::VertexArray vertexArray;
  // Keyed by shader and whether it has effects.
  std::map<std::pair<PaintShader, bool>, gpu::Program> programs;
  // All batches joined for upload, kept between frames for its memory.
  std::vector<PaintVertex> vertices;
  // How many vertices the index buffer can serve; it grows when a list has more.
  size_t indexedVertices = 0;
};

}  // namespace engine
