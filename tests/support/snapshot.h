#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace test {

/// Draws the current world as the screen would show it. When $SNAPSHOTS names a folder, the picture
/// is also saved there as NAME.png, for a person to look at.
engine::Bitmap Snapshot(std::string_view name = "snapshot");

}  // namespace test
