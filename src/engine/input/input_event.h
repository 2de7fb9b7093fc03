#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"

/// What a player can do to the device. Positions are logical pixels from the bottom left corner.
namespace engine {

/// The touch that a held mouse button makes, and the first finger.
inline constexpr int kFirstTouch = 0;

struct PointerPressed {
  Vec2 position;
  int id = kFirstTouch;
};

/// Moves the touch, or only the mouse's cursor while no such touch is held.
struct PointerMoved {
  Vec2 position;
  int id = kFirstTouch;
};

struct PointerReleased {
  Vec2 position;
  int id = kFirstTouch;
};

/// Notches of the wheel at the cursor, positive away from the player.
struct WheelTurned {
  float notches = 0;
};

/// Also sent for each repeat of a held key.
struct KeyPressed {
  Key key;
};

struct KeyReleased {
  Key key;
};

struct TextTyped {
  std::string utf8;
};

/// The window lost the player: touches are cancelled and keys let go.
struct InputLost {};

using InputEvent = std::variant<PointerPressed, PointerMoved, PointerReleased, WheelTurned,
                                KeyPressed, KeyReleased, TextTyped, InputLost>;

}  // namespace engine
