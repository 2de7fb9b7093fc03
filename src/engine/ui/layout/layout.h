#pragma once

#include <ranges>

#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace engine {

/// Places the children of its object, in their order, and is as large as they need.
class Layout : public Widget {
 public:
  /// Assigns every child that follows the layout its place on one axis.
  virtual void Arrange(Axis axis) = 0;

  const Insets& Padding() const { return padding; }

 protected:
  auto Members() const {
    return Frame().Children() |
           std::views::filter([](const Ref<UiRect>& child) { return child->FollowsLayout(); });
  }

  Interval Room(Axis axis) const { return padding.Inside(axis, Frame().SettledLength(axis)); }

  /// Rows run rightwards but columns downwards: turns a distance along the flow into an interval.
  static Interval AlongFlow(Axis axis, Interval room, float distance, float length) {
    return {room.start + (axis == kHorizontal ? distance : room.length - distance - length),
            length};
  }

  Insets padding;
};

}  // namespace engine
