#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Adds a transformed copy of `part`. A mirrored copy still faces outwards.
void AppendMesh(MeshData& mesh, const MeshData& part, const Mat4& matrix = Mat4(1));

Bounds MeasureMesh(const MeshData& mesh);

}  // namespace engine
