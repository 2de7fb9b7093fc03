#pragma once

#include <span>

#include "engine/animation/spline_path.h"
#include "engine/modelling/color_table.h"
#include "engine/modelling/roads/road_strip.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Sweeps strips along a path. They all change colour and direction at the same stations, about
/// `step` metres apart, so that no cracks open between them; straights merge into long faces.
MeshData BuildRoadMesh(const SplinePath& path, float width, float step,
                       std::span<const RoadStrip> strips, const ColorTable& colors);

}  // namespace engine
