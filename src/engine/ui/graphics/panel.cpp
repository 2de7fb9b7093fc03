/*
 * Turns the panel's fields and the inherited look into one style, which the painter draws in a
 * single call. The face colour is greyed first and shaded afterwards, so the gradient follows the
 * greyed colour. Opacity travels through the painter's state, not through the face.
 */
#include "engine/ui/graphics/panel.h"

#include "engine/content/schema.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

constexpr float kBlurPerDrop = 1.5f;

Color Drained(Color color, float greyness) {
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return Lerp(color, Color{grey, grey, grey, color.a}, greyness);
}

/// Deepens a colour as well as darkening it, which keeps a shaded yellow from turning muddy.
Color Shaded(Color color, float amount) {
  // Cubing lowers weak channels far more than strong ones: at full amount 0.8 becomes about 0.36,
  // but 0.2 about 0.006.
  return Lerp(color, (color * color * color * 0.7f).WithAlpha(color.a), amount);
}

}  // namespace

void Panel::Describe(Schema<Panel>& schema) {
  schema.Extends<Surface>();
  schema.Field("radius", &Panel::radius);
  schema.Field("shade", &Panel::shade);
  schema.Field("bottomColor", &Panel::bottomColor);
  schema.Field("outline", &Panel::outline);
  schema.Field("outlineColor", &Panel::outlineColor);
  schema.Field("lip", &Panel::lip);
  schema.Field("lipColor", &Panel::lipColor);
  schema.Field("gloss", &Panel::gloss);
  schema.Field("shadow", &Panel::shadow);
  schema.Field("shadowColor", &Panel::shadowColor);
}

void Panel::Paint(Painter& painter, const Rect& box, const Look& look) {
  if (color.a <= 0) return;
  const ImageStyle surface = StyleFor(look);
  const Color face = Drained(color.WithAlpha(1), surface.greyness);
  // A pressed panel sinks into its lip, at most by the whole lip. With a lip of 6 and a sink of 4,
  // the top moves down by 4 and a lip of 2 is left.
  const float sink = std::min(look.sink, lip);
  PanelStyle style{.color = face,
                   .radius = radius,
                   .outlineWidth = outline,
                   .outlineColor = outlineColor,
                   .lipHeight = lip - sink,
                   .lipColor = lipColor,
                   .gloss = gloss,
                   .shadowColor = shadow > 0 ? shadowColor : kClear,
                   .shadowOffset = {0, shadow},
                   .shadowBlur = shadow * kBlurPerDrop,
                   .fill = surface.fill,
                   .shine = surface.shine};
  if (shade > 0) style.bottomColor = Shaded(face, shade);
  // Comes after the shade, so an explicit colour wins.
  if (bottomColor) style.bottomColor = Drained(*bottomColor, surface.greyness);

  painter.state.alpha = look.alpha * Clamp01(color.a);
  painter.DrawPanel({box.min + Vec2(0, sink), box.max}, style);
  // Widgets of one rectangle share this state, so the next one must find the look's own alpha.
  painter.state.alpha = look.alpha;
}

}  // namespace engine
