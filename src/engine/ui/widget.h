#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/look.h"

namespace engine {

class Painter;
class UiRect;

/// A component that gives a `UiRect` something to show or do. An object without a rectangle gets
/// one that fills its parent. An override of a hook calls the base's.
class Widget : public Component {
 public:
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }

  UiRect& Frame() const;

  /// The length that its content wants. Widths are settled before any height is asked for.
  virtual float Measure(Axis) { return 0; }
  /// Changes how this object and all below it show.
  virtual void AdjustLook(Look&) const {}
  virtual void AdjustChildrenLook(Look&) const {}
  /// `box` is the rectangle in the painter's coordinates.
  virtual void Paint(Painter&, const Rect& /*box*/, const Look&) {}
  /// Whether a touch on the rectangle stops here instead of reaching what lies behind.
  virtual bool CatchesPointer() const { return false; }

 protected:
  void InvalidateLayout() const;

 private:
  mutable Ref<UiRect> frame;
};

}  // namespace engine
