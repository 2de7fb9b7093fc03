#pragma once

#include <memory>

#include "engine/navigation/mesh/nav_source.h"

class dtNavMesh;

namespace engine::navigation {

/// Throws `std::runtime_error` with the reason when no mesh can be made.
std::unique_ptr<dtNavMesh> Bake(const NavSource& source);

}  // namespace engine::navigation
