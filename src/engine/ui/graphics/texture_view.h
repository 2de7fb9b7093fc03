#pragma once

#include "engine/core/rect.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

class RenderTexture;

/// Shows what a camera drew, stretched over the rectangle.
class TextureView : public Surface {
 public:
  static void Describe(Schema<TextureView>& schema);

  void Paint(Painter& painter, const Rect& box, const Look& look) override;

  Ref<RenderTexture> texture;
  /// The part of the texture that is shown, as fractions from its bottom left.
  Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace engine
