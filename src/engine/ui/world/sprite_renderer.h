#pragma once

#include <utility>

#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/sprite/sprite.h"
#include "engine/ui/world/world_graphic.h"

namespace engine {

/// A sprite in the world, centred on its object.
class SpriteRenderer : public WorldGraphic {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  SpriteRenderer() : WorldGraphic(1) {}

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }

  /// Its longer side, in metres.
  float size = 1;
  FillMethod fillMethod = FillMethod::Clockwise;
  float fillAmount = 1;

 private:
  Rect Area() const override;
  void Paint(Painter& painter) const override;

  Sprite sprite;
};

}  // namespace engine
