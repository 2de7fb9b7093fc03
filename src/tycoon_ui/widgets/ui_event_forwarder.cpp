/*
 * Relays the start, moves and end of a drag to the listed components, in list order. The claim in
 * WantsDrag and the delivery in Forward obey the same switch and use the same cast to find drag
 * handlers.
 */
#include "tycoon_ui/widgets/ui_event_forwarder.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace game {

using engine::PointerEvent;

void UIEventForwarder::Describe(Schema<UIEventForwarder>& schema) {
  schema.Field("eventHandlers", &UIEventForwarder::eventHandlers);
  schema.Field("forwardDragEvents", &UIEventForwarder::forwardDragEvents);
}

void UIEventForwarder::OnBeginDrag(const PointerEvent& event) {
  Forward(&DragHandler::OnBeginDrag, event);
}

void UIEventForwarder::OnDrag(const PointerEvent& event) { Forward(&DragHandler::OnDrag, event); }

void UIEventForwarder::OnEndDrag(const PointerEvent& event) {
  Forward(&DragHandler::OnEndDrag, event);
}

// One willing handler is enough to claim the drag, but Forward then gives it to the unwilling
// handlers too.
bool UIEventForwarder::WantsDrag(Vec2 direction) const {
  if (!forwardDragEvents) return false;
  return std::ranges::any_of(eventHandlers, [direction](const Ref<Component>& component) {
    const auto* handler = dynamic_cast<const DragHandler*>(component.Get());
    return handler && handler->WantsDrag(direction);
  });
}

void UIEventForwarder::Forward(Hook hook, const PointerEvent& event) const {
  if (!forwardDragEvents) return;
  for (const Ref<Component>& component : eventHandlers) {
    // Entries that handle no drags fail the cast and are skipped.
    if (auto* handler = dynamic_cast<DragHandler*>(component.Get())) (handler->*hook)(event);
  }
}

}  // namespace game
