/*
 * Finds a widget's rectangle on first use, adding one if needed, and marks its tree for layout.
 */
#include "engine/ui/widget.h"

#include "engine/content/schema.h"
#include "engine/ui/ui_rect.h"

namespace engine {

UiRect& Widget::Frame() const {
  if (!frame) frame = Object().GetOrAddComponent<UiRect>();
  return *frame;
}

void Widget::InvalidateLayout() const {
  // Without the test, an inactive widget would be given a rectangle just to mark it.
  if (frame || IsActiveAndEnabled()) Frame().InvalidateLayout();
}

}  // namespace engine
