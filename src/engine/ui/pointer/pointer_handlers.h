#pragma once

#include "engine/core/math.h"

/// A component implements these to hear of touches on its object or below it. Each kind goes to
/// the nearest object that has a handler for it, and there to every handler.
namespace engine {

struct PointerEvent {
  int id = 0;
  /// Logical pixels from the screen's bottom left corner.
  Vec2 position;
  Vec2 pressPosition;
  /// The movement since the last event of this drag, or since the press for its first.
  Vec2 delta;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;

  /// False leaves presses to the objects above.
  virtual bool HandlesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down: on release, or when another object's drag takes the touch over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, if the touch ended on the object that it began on.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// Declining a drag that sets off in this direction leaves it to the objects above.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;

  virtual void OnWheel(float notches) = 0;
};

}  // namespace engine
