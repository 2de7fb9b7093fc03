/*
 * Draws a panel back to front as shadow, face and gloss, each of them a rounded rectangle that
 * goes through AddPanel. Small panels and those with effects become one quad. Large ones are split
 * into a plain middle, drawn by the cheap flat shader, and a ring of four quads around it for the
 * panel shader. Sizes in pixels are divided by PixelScale() to get canvas units, so visibility has
 * to be checked first.
 */
#include "engine/ui/paint/paint_effects.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/raster/picture.h"

namespace engine {
namespace {

/// In pixels. The shader's smooth step over this width is as sharp as a linear one over one pixel.
constexpr float kEdgeWidth = 1.4f;
/// In pixels. A larger middle is worth its own quad, drawn by a shader that does nearly nothing.
constexpr float kLargeArea = 8000;
/// Multiplies the face's colour; shadows are cool.
constexpr Color kLipShade{0.68f, 0.7f, 0.78f, 1};

Color BottomColorOf(const PanelStyle& style) { return style.bottomColor.value_or(style.color); }
bool IsSolid(const PanelStyle& style) { return style.color.a >= 1 && BottomColorOf(style).a >= 1; }

float RadiusOf(const Rect& rect, const PanelStyle& style) {
  // A radius of 999 on a 100 by 40 panel becomes 20.
  return std::clamp(style.radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);
}

/// The part that shows nothing but the face's colour.
Rect MiddleOf(const Rect& rect, const PanelStyle& style, float softness) {
  // A quarter circle comes within 1 - 0.707 = 0.293 of its radius to the corner along each axis,
  // so an inset of 0.3 clears it. With radius 20, outline 4 and softness 1.4 the middle starts 4 +
  // 6 + 1.4 = 11.4 in.
  constexpr float kCornerCut = 0.3f;
  Rect middle =
      rect.Expanded(-(style.outlineWidth + RadiusOf(rect, style) * kCornerCut + softness));
  middle.max.y -= style.lipHeight;
  return middle;
}

}  // namespace

void Painter::DrawPanel(const Rect& rect, const PanelStyle& style) {
  if (rect.IsEmpty() || style.fill.amount <= 0) return;
  // Comes before the panel's own visibility test, because an offset shadow can reach into the clip
  // when the panel does not.
  if (style.shadowColor.a > 0) DrawShadow(rect, style);
  const bool isClear = style.color.a <= 0 && BottomColorOf(style).a <= 0;
  if (!IsVisible(rect) || (isClear && style.outlineWidth <= 0)) return;
  const PaintEffects effects(rect, style.fill, style.shine, PixelScale());
  // A clear face with an outline leaves out the middle, where nothing would show.
  AddPanel(rect, style, effects, kEdgeWidth / PixelScale(), !isClear);
  if (style.gloss > 0) DrawGloss(rect, style);
}

void Painter::DrawShadow(const Rect& rect, const PanelStyle& style) {
  const Rect cast = rect.Moved(style.shadowOffset);
  if (!IsVisible(cast.Expanded(style.shadowBlur))) return;
  // The soft edge is centred on the border: a blur of 12 gives a softness of 24, which reaches 12
  // outward, as the visibility test above assumes.
  const float softness = std::max(style.shadowBlur * 2, kEdgeWidth / PixelScale());
  const PanelStyle shadow{.color = style.shadowColor,
                          .radius = std::max(style.radius, style.shadowBlur)};
  const Rect middle = MiddleOf(cast, shadow, softness);
  const Rect cover = MiddleOf(rect, style, 0);
  // The union equals the cover only if the shadow's middle lies wholly under the solid part of the
  // face, and then it need not be drawn. This matters only when AddPanel splits the shadow.
  const bool isMiddleHidden = IsSolid(style) && cover.Union(middle) == cover;
  AddPanel(cast, shadow, {cast, style.fill, {}, PixelScale()}, softness, !isMiddleHidden);
}

void Painter::DrawGloss(const Rect& rect, const PanelStyle& style) {
  const float gap = std::min(rect.Width(), rect.Height()) * 0.05f;
  const float inset = style.outlineWidth + gap;
  Rect upperHalf = rect.Expanded(-inset);
  // The lip takes its height from the bottom of the face, so the middle of what remains is half a
  // lip higher.
  upperHalf.max.y = rect.Center().y - style.lipHeight / 2;
  if (upperHalf.IsEmpty()) return;

  // Less the inset, the curve runs parallel to the panel's.
  const float radius = std::max(RadiusOf(rect, style) - inset, 0.0f);
  const PanelStyle gloss{.color = kWhite.WithAlpha(style.gloss),
                         .bottomColor = kWhite.WithAlpha(style.gloss * 0.15f),
                         .radius = radius};
  // Too low to be as round as the panel, it would otherwise stick out of the corners.
  const float sideInset = (radius - RadiusOf(upperHalf, gloss)) * 0.7f;
  upperHalf.min.x += sideInset;
  upperHalf.max.x -= sideInset;
  // The effects take the whole panel's rectangle, so a partial fill cuts the gloss along the same
  // line as the face.
  AddPanel(upperHalf, gloss, {rect, style.fill, {}, PixelScale()}, kEdgeWidth / PixelScale());
}

void Painter::AddPanel(const Rect& rect, const PanelStyle& style, const PaintEffects& effects,
                       float softness, bool hasMiddle) {
  const Vec4 topColor = Premultiplied(style.color);
  const Vec4 bottomColor = Premultiplied(BottomColorOf(style));
  // What all corners share; addCorner sets the rest for each.
  const PaintVertex common{
      .lipColor = Faded(Premultiplied(style.lipColor.value_or(BottomColorOf(style) * kLipShade))),
      .outlineColor = Faded(Premultiplied(style.outlineColor)),
      .shape = {rect.Size() / 2.0f, RadiusOf(rect, style), style.outlineWidth},
      .edge = {1 / softness, style.lipHeight}};
  const auto addCorner = [&](Vec2 point) {
    PaintVertex& vertex = quads.emplace_back(common);
    vertex.position = Project(point);
    // Measured from the centre, to match the half size in `shape`.
    vertex.point = point - rect.Center();
    vertex.color = Faded(glm::mix(topColor, bottomColor, (point.y - rect.min.y) / rect.Height()));
    effects.Apply(vertex, point);
  };

  // Half of the soft edge falls outside the rectangle, so the quads must reach that far.
  const std::array outer = rect.Expanded(softness / 2).Corners();
  const Rect middle = MiddleOf(rect, style, softness);
  const Vec2 middlePixels = middle.Size() * PixelScales();
  // The split quads are submitted without effects, so a fill or shine needs the single quad. A
  // middle of 100 by 80 pixels is just large enough to split; 100 by 79 is not.
  if (effects.IsNeeded() || middle.IsEmpty() || middlePixels.x * middlePixels.y < kLargeArea) {
    std::ranges::for_each(outer, addCorner);
    Submit({.shader = PaintShader::Panel, .hasEffects = effects.IsNeeded()});
    return;
  }

  const std::array inner = middle.Corners();
  if (hasMiddle) {
    std::ranges::for_each(inner, addCorner);
    // Blending can be off only if both ends of the gradient and the painter's alpha are opaque.
    Submit({.shader = PaintShader::Flat, .isOpaque = IsSolid(style) && state.alpha >= 1});
  }
  for (size_t side = 0; side < outer.size(); ++side) {
    // Wraps round, so the fourth quad ends at the first corner again. Inner and outer corners come
    // in the same order, so equal indices face each other.
    const size_t next = (side + 1) % outer.size();
    for (const Vec2 point : {outer[side], outer[next], inner[next], inner[side]}) addCorner(point);
  }
  Submit({.shader = PaintShader::Panel});
}

}  // namespace engine
