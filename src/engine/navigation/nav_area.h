#pragma once

#include <array>

namespace engine {

/// A kind of ground. Nothing can stand on `Blocked`.
enum class NavArea { Walkable, Blocked, Jump, Sand };

/// All that can be stood on.
inline constexpr std::array kGroundAreas{NavArea::Walkable, NavArea::Jump, NavArea::Sand};

}  // namespace engine
