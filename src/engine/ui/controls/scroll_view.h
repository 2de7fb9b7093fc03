#pragma once

#include "engine/ui/clip.h"
#include "engine/ui/controls/scroll_motion.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {

/// A window on a longer child, which starts at its top or left edge. The child's offset is the
/// scroll position, so moving the child scrolls too.
class ScrollView : public Clip, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  void OnUpdate() override;
  void OnDisable() override;
  float Measure(Axis axis) override;
  bool CatchesPointer() const override { return true; }

  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent&) override { motion.Grab(Position()); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { motion.LetGo(); }
  void OnWheel(float notches) override;

  UiRect& Content() const { return *content; }
  /// How far it is scrolled from the top or left, between 0 and `Range`.
  float Position() const;
  void SetPosition(float position);
  float Range() const;
  /// The position as a fraction that runs with the screen's axes: 1 is the top, or the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float fraction);
  /// Scrolls no further than it takes to show `target` with `padding` around it.
  void Reveal(UiRect& target, float padding = 0);

 private:
  Axis Direction() const { return horizontal ? kHorizontal : kVertical; }
  /// The sign of the content's offset as the position grows.
  float Forward() const { return horizontal ? -1 : 1; }
  void MoveContent(float position) const;
  void MoveThumb() const;

  Ref<UiRect> content;
  bool horizontal = false;
  /// Shows the position within its parent, which is hidden while everything fits.
  Ref<UiRect> thumb;
  ScrollMotion motion;
};

}  // namespace engine
