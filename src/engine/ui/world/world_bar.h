#pragma once

#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/world/world_graphic.h"

namespace engine {

/// A progress bar in the world, filled from the left in the graphic's colour.
class WorldBar : public WorldGraphic {
 public:
  static void Describe(Schema<WorldBar>& schema);

  WorldBar() : WorldGraphic(2) {}

  float Value() const { return value; }
  /// Limited to 0..1; what is not a number counts as 0.
  void SetValue(float fraction) { value = fraction > 0 ? Clamp01(fraction) : 0; }

  /// In metres.
  Vec2 size{2, 0.4f};
  Color backColor = kInk;

 private:
  Rect Area() const override { return Rect::Around(Vec2(0), size); }
  void Paint(Painter& painter) const override;

  float value = 0;
};

}  // namespace engine
