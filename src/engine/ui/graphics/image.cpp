/*
 * Draws a sprite into its box with the style that Surface builds from the look, adding the one
 * setting that Surface lacks, `keepAspect`.
 */
#include "engine/ui/graphics/image.h"

#include "engine/content/schema.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Image::Describe(Schema<Image>& schema) {
  schema.Extends<Surface>();
  schema.Field("sprite", &Image::sprite);
  schema.Field("keepAspect", &Image::keepAspect);
}

void Image::Paint(Painter& painter, const Rect& box, const Look& look) {
  ImageStyle style = StyleFor(look);
  style.keepAspect = keepAspect;
  painter.DrawSprite(box, sprite, style);
}

}  // namespace engine
