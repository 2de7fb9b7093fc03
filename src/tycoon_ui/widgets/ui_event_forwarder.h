#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "framework/engine_names.h"

namespace game {

/// Passes the drags on its object to other components, such as a list that lies beside it.
class UIEventForwarder : public Component, public engine::DragHandler {
 public:
  static void Describe(Schema<UIEventForwarder>& schema);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  /// A drag that none of them would take, say a list's drag across it, goes on to the parents.
  bool WantsDrag(Vec2 direction) const override;

  bool forwardDragEvents = true;

 private:
  using Hook = void (DragHandler::*)(const engine::PointerEvent&);

  void Forward(Hook hook, const engine::PointerEvent& event) const;

  std::vector<Ref<Component>> eventHandlers;
};

}  // namespace game
