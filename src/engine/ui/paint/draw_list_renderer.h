/*
 * Keeps its buffers, vertex array and shader programs as members, so that they last from one Draw
 * to the next.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"
#include "engine/render/gpu/vertex_array.h"
#include "engine/ui/paint/draw_list.h"

namespace engine {

/// Draws a draw list into the bound target, one call for each batch.
class DrawListRenderer {
 public:
  DrawListRenderer();

  void Draw(const DrawList& list, gpu::DepthTest depthTest);

 private:
  void Upload(const DrawList& list);
  void Use(const PaintMaterial& material, gpu::DepthTest depthTest, PixelRect viewport);
  const gpu::Program& ProgramFor(const PaintMaterial& material);

  gpu::Buffer vertexBuffer{gpu::Buffer::Kind::Vertices, gpu::Buffer::Usage::ChangesEveryFrame};
  gpu::Buffer indexBuffer{gpu::Buffer::Kind::Indices};
  // Declared after the buffers, so it is destroyed before them.
  gpu::VertexArray vertexArray;
  // Keyed by a shader and a flag, so each pair has at most one program.
  std::map<std::pair<PaintShader, bool>, gpu::Program> programs;
  std::vector<PaintVertex> vertices;
  size_t indexedVertices = 0;
};

}  // namespace engine
