#pragma once

#include "engine/render/daylight.h"
#include "engine/render/draw_list.h"
#include "engine/render/pipeline/static_geometry.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace engine {

/// What one camera has before it in one frame.
struct Stage {
  const View& view;
  std::uint32_t layers;
  Daylight light;
  Quality quality;
  const DrawList& list;
  const StaticGeometry& merged;
  /// The meshes of `list` that are on the camera's layers and not part of `merged`.
  std::vector<const MeshItem*> loose;
};

}  // namespace engine
