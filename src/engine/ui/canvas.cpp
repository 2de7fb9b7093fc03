/*
 * Keeps the canvas registered with the interface while it is enabled, each time after the base
 * widget's own step.
 */
#include "engine/ui/canvas.h"

#include "engine/content/schema.h"
#include "engine/ui/interface.h"

namespace engine {

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("sortOrder", &Canvas::sortOrder); }

void Canvas::OnEnable() {
  Widget::OnEnable();
  Interface::Get().Add(*this);
}

void Canvas::OnDisable() {
  Widget::OnDisable();
  Interface::Get().Remove(*this);
}

}  // namespace engine
