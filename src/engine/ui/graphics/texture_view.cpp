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
  // Past its edges a texture would only repeat its outermost pixels in long streaks: what lies
  // beyond shows nothing, and whatever is under the view shows through there.
  const Rect shown = uvRect.Intersection({{0, 0}, {1, 1}});
  if (shown.IsEmpty() || uvRect.IsEmpty()) return;
  const Vec2 scale = box.Size() / uvRect.Size();
  // The painter starts from the top left, and a texture from the bottom left.
  const Rect part{{box.min.x + (shown.min.x - uvRect.min.x) * scale.x,
                   box.min.y + (uvRect.max.y - shown.max.y) * scale.y},
                  {box.min.x + (shown.max.x - uvRect.min.x) * scale.x,
                   box.min.y + (uvRect.max.y - shown.min.y) * scale.y}};
  const Rect uv{{shown.min.x, shown.max.y}, {shown.max.x, shown.min.y}};
  painter.DrawTexture(part, texture->Target().GetTexture(), StyleFor(look), uv);
}

}  // namespace engine
