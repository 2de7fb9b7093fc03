#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {

/// Holds a named button of `VirtualControls` down for as long as its object is touched.
class VirtualButton : public Component, public PressHandler {
 public:
  static void Describe(Schema<VirtualButton>& schema);

  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  std::string name;
  int fingers = 0;
};

}  // namespace engine
