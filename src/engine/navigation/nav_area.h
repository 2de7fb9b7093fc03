#pragma once

namespace engine {

/// A kind of ground. Nothing can stand on `Blocked`.
enum class NavArea { Walkable, Blocked, Jump, Sand };

}  // namespace engine
