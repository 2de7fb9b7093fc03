/*
 * Draws laid-out text as a stack of passes over the same glyphs: the drop, the outline, the face,
 * then the pictures among the glyphs. DrawText sets the shared alpha for all of them, AddGlyphs
 * walks the glyphs and submits a batch when the atlas page changes, and AddGlyphQuad makes four
 * vertices whose edge values let the shader turn a distance field into coverage.
 */
#include "engine/ui/paint/painter.h"
#include "engine/ui/raster/picture.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

constexpr float kWidestOutline = 0.18f;

}  // namespace

void Painter::DrawText(Vec2 corner, const TextLayout& layout, const TextInk& ink) {
  if (ink.color.a <= 0 || !IsVisible(layout.Extent().Moved(corner).Expanded(layout.FontSize()))) {
    return;
  }
  const float outerAlpha = state.alpha;
  // The ink's alpha goes into the shared state so that the outline, the drop and the pictures fade
  // with the face. The face is then passed with alpha 1, or its alpha would count twice.
  state.alpha *= ink.color.a;

  const float outline = std::clamp(ink.outline, 0.0f, kWidestOutline);
  if (ink.drop > 0) {
    AddGlyphs(corner, layout, {.color = ink.outlineColor, .growth = outline, .drop = ink.drop});
  }
  if (outline > 0) AddGlyphs(corner, layout, {.color = ink.outlineColor, .growth = outline});
  AddGlyphs(corner, layout, {.color = ink.color.WithAlpha(1), .obeysColorTags = true});
  for (const PlacedPicture& picture : layout.Pictures()) {
    DrawSprite(picture.rect.Moved(corner), Sprite::Find(picture.sprite));
  }
  state.alpha = outerAlpha;
}

void Painter::AddGlyphs(Vec2 corner, const TextLayout& layout, const GlyphPass& pass) {
  const float pixelScale = PixelScale();
  PaintMaterial material{.shader = PaintShader::Glyph};
  for (const PlacedGlyph& glyph : layout.Glyphs()) {
    const GlyphCache::Entry& entry = glyphs.Get(*glyph.typeface, glyph.id, glyph.size * pixelScale);
    if (!entry.region.page || glyph.size <= 0) continue;
    // The quads gathered so far belong to the old page, so they go out before the material
    // changes.
    if (entry.region.page != material.page) Submit(material);
    material.page = entry.region.page;
    AddGlyphQuad(corner + glyph.origin + Vec2(0, pass.drop * glyph.size), glyph, entry, pass);
  }
  Submit(material);
}

void Painter::AddGlyphQuad(Vec2 origin, const PlacedGlyph& glyph, const GlyphCache::Entry& entry,
                           const GlyphPass& pass) {
  const float growth = pass.growth + glyph.thickening;
  // In tiny text the soft edge would reach beyond the field and show as a box.
  const float sharpness = std::max(glyph.size * PixelScale(), 0.5f / (GlyphCache::kReach - growth));
  // In ems: growth 0.1 at sharpness 40 shows 0.1 + 0.0125 beyond the ink. The edge is then 40 and
  // 4.5, so coverage reaches 0 just where the field is -0.1125.
  const Rect shown = entry.ink.Expanded(growth + 0.5f / sharpness).Intersection(entry.field);
  const Color color = pass.obeysColorTags ? glyph.color.value_or(pass.color) : pass.color;
  const PaintVertex common{.color = Faded(Premultiplied(color)),
                           .edge = {sharpness, growth * sharpness + 0.5f}};
  for (const Vec2 ems : shown.Corners()) {
    PaintVertex& vertex = quads.emplace_back(common);
    vertex.position = Project(origin + ems * glyph.size);
    vertex.point = entry.region.uv.At((ems - entry.field.min) / entry.field.Size());
  }
}

}  // namespace engine
