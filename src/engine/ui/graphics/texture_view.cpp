#include "engine/ui/graphics/texture_view.h"

#include "engine/content/schema.h"
#include "engine/render/render_texture.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void TextureView::Describe(Schema<TextureView>& schema) {
  schema.Extends<Surface>();
  schema.Field("texture", &TextureView::texture);
}

void TextureView::Paint(Painter& painter, const Rect& box, const Look& look) {
  if (!texture) return;
  // The painter starts from the top left, and a texture from the bottom left.
  const Rect uv{{uvRect.min.x, uvRect.max.y}, {uvRect.max.x, uvRect.min.y}};
  painter.DrawTexture(box, texture->Target().GetTexture(), StyleFor(look), uv);
}

}  // namespace engine
