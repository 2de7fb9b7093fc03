#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/pipeline/gpu_mesh.h"

namespace engine {

/// Items that differ only in place and paint, and so are drawn by one call.
struct MeshBatch {
  const MeshItem* first;
  bool isMirrored;
  std::vector<MeshInstance> instances;
};

std::vector<MeshBatch> GroupIntoBatches(std::span<const MeshItem* const> items);

}  // namespace engine
