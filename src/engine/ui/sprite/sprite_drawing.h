#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/raster/vector_path.h"
#include "engine/ui/sprite/sprite_source.h"

namespace engine {

/// One shape or picture of a drawing, in the drawing's units.
struct SpriteLayer {
  enum class Mode {
    Over,
    /// Shows only where something is painted already: shading and highlights.
    Inside,
    /// Erases.
    Cut,
  };

  VectorPath path;
  /// Above 0, the path's lines are drawn this wide and it is not filled.
  float stroke = 0;
  /// Moves the edge outwards, which rounds the corners.
  float grow = 0;
  /// The width over which the edge fades.
  float blur = 0;
  /// A line in the drawing's border colour that sets this shape off from the layers below.
  float outline = 0;

  /// Shown in `frame` instead of a path.
  std::shared_ptr<const SpriteSource> picture;
  Rect frame;

  Color color = kWhite;
  std::optional<Color> bottomColor;
  Mode mode = Mode::Over;
  /// Clockwise, about the drawing's centre.
  float degrees = 0;
};

/// Layers with one border around them all, which makes any mix of them look like one family.
class SpriteDrawing : public SpriteSource {
 public:
  float Aspect() const override;
  Picture Render(PixelSize pixels) const override;

  /// The layers lie between 0 and this, with Y down. The border is added around it.
  Vec2 size{100};
  float border = 0;
  Color borderColor = kBlack;
  std::vector<SpriteLayer> layers;

 private:
  Vec2 OuterSize() const;
  void PaintShape(Picture& canvas, const SpriteLayer& layer, const Transform2D& toPixels) const;
};

}  // namespace engine
