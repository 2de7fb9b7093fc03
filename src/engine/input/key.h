#pragma once

#include <cstdint>

namespace engine {

/// The keys that the game can ask about. `ParseEnum<Key>` reads their names.
enum class Key : std::uint8_t {
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Left, Right, Up, Down,
  Space, Enter, Tab, Backspace, Delete, Home, End, Shift, Control,
  // clang-format on
  /// Also a phone's back button.
  Escape,
};

inline constexpr int kKeyCount = static_cast<int>(Key::Escape) + 1;

}  // namespace engine
