#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Named axes and buttons: on-screen controls write them and the game reads them. An unknown name
/// reads as an axis at rest or a button that nobody touches.
class VirtualControls {
 public:
  /// Registers the axis if it is new.
  void SetAxis(std::string_view name, float value);
  void RemoveAxis(std::string_view name);
  bool HasAxis(std::string_view name) const { return axes.contains(name); }
  float Axis(std::string_view name) const;

  void Press(std::string_view name);
  void Release(std::string_view name);
  bool IsHeld(std::string_view name) const { return StateOf(name).held; }
  bool WasPressed(std::string_view name) const { return StateOf(name).pressed; }
  bool WasReleased(std::string_view name) const { return StateOf(name).released; }

  /// Forgets the presses and releases of the frame before.
  void BeginFrame();

 private:
  struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  ButtonState StateOf(std::string_view name) const;

  std::map<std::string, float, std::less<>> axes;
  std::map<std::string, ButtonState, std::less<>> buttons;
};

}  // namespace engine
