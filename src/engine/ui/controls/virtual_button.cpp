/*
 * Counts the fingers on its object, and releases the named button when the last one lifts or the
 * component is disabled.
 */
#include "engine/ui/controls/virtual_button.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"

namespace engine {

void VirtualButton::Describe(Schema<VirtualButton>& schema) {
  schema.Required("name", &VirtualButton::name);
}

void VirtualButton::OnDisable() {
  // Zeroing the count keeps a late OnPointerUp from releasing again.
  if (std::exchange(fingers, 0) > 0) Input::Get().Virtual().Release(name);
}

void VirtualButton::OnPointerDown(const PointerEvent&) {
  ++fingers;
  Input::Get().Virtual().Press(name);
}

void VirtualButton::OnPointerUp(const PointerEvent&) {
  if (fingers > 0 && --fingers == 0) Input::Get().Virtual().Release(name);
}

}  // namespace engine
