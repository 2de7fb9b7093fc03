/*
 * Keeps the latest value of each named axis and, for each named button, whether it is held plus
 * press and release marks that last until `BeginFrame`. Writes create missing buttons and axes,
 * while reads only search and leave the maps as they are.
 */
#include "engine/input/virtual_controls.h"

namespace engine {

void VirtualControls::SetAxis(std::string_view name, float value) {
  axes[std::string(name)] = value;
}

void VirtualControls::RemoveAxis(std::string_view name) { axes.erase(std::string(name)); }

float VirtualControls::Axis(std::string_view name) const {
  const auto found = axes.find(name);
  return found == axes.end() ? 0 : found->second;
}

void VirtualControls::Press(std::string_view name) {
  ButtonState& button = buttons[std::string(name)];
  if (!std::exchange(button.held, true)) button.pressed = true;
}

void VirtualControls::Release(std::string_view name) {
  ButtonState& button = buttons[std::string(name)];
  if (std::exchange(button.held, false)) button.released = true;
}

void VirtualControls::BeginFrame() {
  // A tap that starts and ends within one frame leaves both marks set, until this clears them.
  for (auto& [name, button] : buttons) button = {.held = button.held};
}

VirtualControls::ButtonState VirtualControls::StateOf(std::string_view name) const {
  const auto found = buttons.find(name);
  return found == buttons.end() ? ButtonState{} : found->second;
}

}  // namespace engine
