/*
 * Draws a sprite on a plane in the world, tinted with the graphic's colour and filled by the
 * chosen method and amount.
 */
#include "engine/ui/world/sprite_renderer.h"

#include "engine/content/schema.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Extends<WorldGraphic>();
  schema.Field("sprite", &SpriteRenderer::sprite);
  schema.Field("size", &SpriteRenderer::size);
  schema.Field("fillMethod", &SpriteRenderer::fillMethod);
  schema.Field("fillAmount", &SpriteRenderer::fillAmount);
  schema.Action("SetSprite", &SpriteRenderer::SetSprite);
}

// A square of side size, whatever the sprite's proportions. Without a sprite it is empty, which
// makes Submit skip the graphic.
Rect SpriteRenderer::Area() const { return sprite ? Rect::Around(Vec2(0), Vec2(size)) : Rect(); }

void SpriteRenderer::Paint(Painter& painter) const {
  painter.DrawSprite(Area(), sprite, {.tint = GetColor(), .fill = {fillMethod, fillAmount}});
}

}  // namespace engine
