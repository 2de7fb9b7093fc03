#pragma once

#include <optional>

#include "engine/core/color.h"

namespace engine {

enum class Blending { Opaque, Transparent, Additive };

/// How a partly filled mesh grows across its flat side: from the left, or clockwise from the top.
enum class FillShape { None, Horizontal, Radial };

/// What a material comes to when it is drawn.
struct Shading {
  /// The paint. Its alpha only counts when blending is not opaque.
  Color color;
  /// How far `color` replaces the vertices that are not meant for paint, and those that are.
  Vec2 repaint{0};
  /// The least glow of any vertex; at 1 light and shadow do not show.
  float glow = 0;
  float gloss = 0.3f;
  Blending blending = Blending::Opaque;
  FillShape fillShape = FillShape::None;
  float fill = 1;
  /// The colour shown where other things hide the mesh.
  std::optional<Color> silhouette;

  bool operator==(const Shading&) const = default;
};

}  // namespace engine
