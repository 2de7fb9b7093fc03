#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

struct MeshHalves {
  /// On the side that the plane's normal points to.
  MeshData upper;
  MeshData lower;
};

/// Cuts a mesh by a plane given in its own space, and closes both halves with faces of
/// `cutColor`. Nothing when the plane misses the mesh.
std::optional<MeshHalves> SliceMesh(const MeshData& mesh, Vec3 planePoint, Vec3 planeNormal,
                                    Color cutColor);

}  // namespace engine
