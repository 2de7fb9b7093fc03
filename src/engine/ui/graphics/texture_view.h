#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

class RenderTexture;

/// Shows what a camera drew, stretched over the rectangle.
class TextureView : public Surface {
 public:
  static void Describe(Schema<TextureView>& schema);

  void Paint(Painter& painter, const Rect& box, const Look& look) override;

  Ref<RenderTexture> texture;
};

}  // namespace engine
