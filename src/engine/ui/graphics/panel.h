#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A rounded rectangle with a gradient, an outline, a lip and a shadow. It stops touches unless
/// told otherwise.
class Panel : public Surface {
 public:
  static void Describe(Schema<Panel>& schema);

  Panel() { catchesPointer = true; }

  void Paint(Painter& painter, const Rect& box, const Look& look) override;

  float radius = 0;
  /// How much darker the bottom is, 0..1. Unlike `bottomColor`, it follows a change of colour.
  float shade = 0;
  std::optional<Color> bottomColor;
  float outline = 0;
  Color outlineColor = kBlack;
  float lip = 0;
  std::optional<Color> lipColor;
  float gloss = 0;
  /// How far the shadow falls; 0 for none.
  float shadow = 0;
  Color shadowColor{0.03f, 0.06f, 0.18f, 0.35f};
};

}  // namespace engine
