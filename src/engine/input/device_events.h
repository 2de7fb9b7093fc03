#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

class Input;

/// What happened to the window, for the main loop to act on.
enum class WindowEvent { Resized, Minimised, Restored, FocusGained, FocusLost, QuitRequested };

/// Turns the system's events into the player's input and the window's events.
class DeviceEvents {
 public:
  /// Maps a point of the window, in its pixels from the top left corner, to logical pixels.
  using ToLogical = std::function<Vec2(Vec2)>;

  explicit DeviceEvents(ToLogical toLogical) : toLogical(std::move(toLogical)) {}

  /// Feeds `input` with all that has arrived. Call it before each frame.
  std::vector<WindowEvent> Poll(Input& input);

 private:
  void TranslateMouse(const SDL_Event& event, Input& input) const;
  void TranslateFinger(const SDL_TouchFingerEvent& event, Input& input);
  /// Gives a finger the lowest touch id that is free.
  int AdmitFinger(std::int64_t finger);

  ToLogical toLogical;
  /// The system's name of the finger behind each touch id.
  std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace engine
