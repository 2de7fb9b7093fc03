/*
 * Records images as quads in clip space and hands them to the GPU on Flush. Begin resets the
 * canvas, the drawing calls skip what cannot be seen and fill `quads`, and Submit moves those to
 * the paint list with their material. Transform, clip and alpha are read from `state` at each
 * call, so changing them affects only later drawing.
 */
#include "engine/ui/paint/painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/paint/paint_effects.h"
#include "engine/ui/paint/paint_list_renderer.h"
#include "engine/ui/raster/picture.h"

namespace engine {

Painter::Painter() = default;
// Defined here because the unique_ptr needs the complete renderer type to destroy it.
Painter::~Painter() = default;

void Painter::Begin(Vec2 logicalSize, Vec2 pixelSize) {
  // Goes before the trims, since recorded batches may point to pages that these throw away.
  list.Clear();
  glyphs.Trim();
  sprites.Trim();
  state = {};
  canvasPixels = pixelSize;
  // Passing the height as the bottom makes Y run down. The scale comes from the width alone, so
  // both axes should have the same ratio.
  SetPlane(glm::ortho(0.0f, logicalSize.x, logicalSize.y, 0.0f), pixelSize.x / logicalSize.x);
}

void Painter::SetPlane(const Mat4& clipFromCanvas, float pixelsPerUnit) {
  projection = clipFromCanvas;
  canvasScale = pixelsPerUnit;
}

void Painter::Flush(gpu::DepthTest depthTest) {
  if (BatchCount() == 0) return;
  // Made only now, so recording needs no OpenGL context.
  if (!renderer) renderer = std::make_unique<PaintListRenderer>();
  renderer->Draw(list, depthTest);
  list.Clear();
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, const ImageStyle& style) {
  if (!sprite || !IsVisible(rect) || style.tint.a <= 0 || style.fill.amount <= 0) return;
  const Rect shown = style.keepAspect ? rect.Fitted(sprite.Aspect()) : rect;
  // Asks for the sprite at the size in pixels that it will cover, with the transform's scale
  // included.
  const AtlasRegion region = sprites.Get(sprite, shown.Size() * PixelScales());
  AddImage(shown, region.uv, {.page = region.page}, style);
}

void Painter::DrawTexture(const Rect& rect, const gpu::Texture& texture, const ImageStyle& style,
                          const Rect& uv) {
  if (!IsVisible(rect) || style.fill.amount <= 0) return;
  AddImage(rect, uv, {.texture = &texture}, style);
}

void Painter::AddImage(const Rect& rect, const Rect& uv, PaintMaterial material,
                       const ImageStyle& style) {
  const PaintEffects effects(rect, style.fill, style.shine, PixelScale());
  for (const Vec2 corner : Rect{Vec2(0), Vec2(1)}.Corners()) {
    quads.push_back({.position = Project(rect.At(corner)),
                     .point = uv.At(corner),
                     .color = Faded(Premultiplied(style.tint)),
                     .edge = {style.greyness, 0}});
    effects.Apply(quads.back(), rect.At(corner));
  }
  material.shader = PaintShader::Image;
  material.hasEffects = effects.IsNeeded();
  Submit(material);
}

bool Painter::IsVisible(const Rect& rect) const {
  // A scale of 0 must stop here, because callers divide by it. Both rectangles in the overlap test
  // are in canvas coordinates.
  return state.alpha > 0 && !rect.IsEmpty() && PixelScale() > 0 &&
         state.transform.Apply(rect).Overlaps(state.clip);
}

Vec2 Painter::PixelScales() const {
  return Vec2(glm::length(state.transform.xAxis), glm::length(state.transform.yAxis)) * canvasScale;
}

float Painter::PixelScale() const {
  const Vec2 scales = PixelScales();
  // The geometric mean keeps the area: scales of 4 and 1 give 2.
  return std::sqrt(scales.x * scales.y);
}

Vec4 Painter::Project(Vec2 point) const {
  const Vec2 onCanvas = state.transform.Apply(point);
  // The canvas lies at z = 0, so the third column adds nothing.
  return projection[0] * onCanvas.x + projection[1] * onCanvas.y + projection[3];
}

glm::u8vec4 Painter::Faded(Vec4 premultiplied) const {
  // With premultiplied colours, fading scales all four channels.
  return ToBytes(premultiplied * state.alpha);
}

void Painter::Submit(PaintMaterial material) {
  // With the default clip the material keeps none, so such quads can share batches.
  if (state.clip != PaintState().clip) {
    // Rounds the edges rather than the size, so that clips which share an edge meet without a gap.
    // The clamp also makes infinite sides finite.
    const PixelSize first(glm::clamp(state.clip.min * canvasScale, Vec2(0), canvasPixels) + 0.5f);
    const PixelSize end(glm::clamp(state.clip.max * canvasScale, Vec2(0), canvasPixels) + 0.5f);
    // Turns Y over: on a canvas 1080 pixels high, a clip from 100 to 300 down starts 780 from the
    // bottom and is 200 high.
    material.clip = {first.x, RoundToInt(canvasPixels.y) - end.y, end.x - first.x, end.y - first.y};
  }
  list.Add(material, quads);
  quads.clear();
}

}  // namespace engine
