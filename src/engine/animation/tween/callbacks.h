#pragma once

namespace engine {

/// Whether a jump in a tween's time also calls the callbacks that it passes.
enum class Callbacks { Call, Skip };

}  // namespace engine
