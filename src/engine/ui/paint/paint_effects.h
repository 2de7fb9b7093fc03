#pragma once

#include "engine/ui/paint/paint_list.h"
#include "engine/ui/paint/paint_styles.h"

namespace engine {

/// The fill and the shine of one rectangle, as values for the corners of its quads.
class PaintEffects {
 public:
  PaintEffects(const Rect& rect, Fill fill, Shine shine, float pixelsPerUnit)
      : rect(rect), fill(fill), shine(shine), pixelsPerUnit(pixelsPerUnit) {}

  bool IsNeeded() const { return fill.amount < 1 || Shines(); }
  void Apply(PaintVertex& vertex, Vec2 point) const;

 private:
  bool Shines() const { return shine.position > 0 && shine.position < 1 && shine.width > 0; }
  Vec3 CutAt(Vec2 point) const;
  Vec3 RadialCutAt(Vec2 fromCenter) const;
  Vec2 ShineAt(Vec2 point) const;

  Rect rect;
  Fill fill;
  Shine shine;
  float pixelsPerUnit;
};

}  // namespace engine
