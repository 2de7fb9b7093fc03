#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/sprite/sprite.h"

namespace engine {

/// A sprite, tinted by the colour.
class Image : public Surface {
 public:
  static void Describe(Schema<Image>& schema);

  void Paint(Painter& painter, const Rect& box, const Look& look) override;

  Sprite sprite;
  bool keepAspect = true;
};

}  // namespace engine
