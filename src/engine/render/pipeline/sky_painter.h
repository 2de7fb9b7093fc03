#pragma once

#include "engine/render/daylight.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/vertex_array.h"
#include "engine/render/view.h"

namespace engine {

/// Paints the sky's gradient wherever nothing solid has been drawn.
class SkyPainter {
 public:
  SkyPainter();

  void Draw(const View& view, const Daylight& light);

 private:
  gpu::Program program;
  gpu::VertexArray screenTriangle;
};

}  // namespace engine
