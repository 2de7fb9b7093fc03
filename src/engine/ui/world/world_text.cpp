/*
 * Lays out and draws text in the world, with an optional plate behind it. Area refreshes a cached
 * layout when any input has changed, then returns the text's extent with a margin around it.
 * Corner shifts that layout so the aligned point falls on the graphic's origin. Paint uses the
 * same cache and shift, so what is drawn matches the area.
 */
#include "engine/ui/world/world_text.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

// The style's smallest size as a share of its size: text of size 0.4 may go down to 0.1.
constexpr float kSmallestShare = 0.25f;
constexpr float kDropPerOutline = 0.5f;
/// In ems.
const Vec2 kMargin{0.4f, 0.14f};
constexpr float kPlateRadius = 0.7f;
constexpr float kPlateOutline = 0.08f;

}  // namespace

void WorldText::Describe(Schema<WorldText>& schema) {
  schema.Extends<WorldGraphic>();
  schema.Field("text", &WorldText::text);
  schema.Field("term", &WorldText::term);
  schema.Field("size", &WorldText::size);
  schema.Field("maxWidth", &WorldText::maxWidth);
  schema.Field("wrap", &WorldText::wrap);
  schema.Field("font", &WorldText::font);
  schema.Field("align", &WorldText::align);
  schema.Field("richText", &WorldText::richText);
  schema.Field("upperCase", &WorldText::upperCase);
  schema.Field("outline", &WorldText::outline);
  schema.Field("outlineColor", &WorldText::outlineColor);
  schema.Field("plate", &WorldText::plate);
  schema.Action("SetText", &WorldText::SetText);
}

void WorldText::SetText(std::string value) {
  text = std::move(value);
  // Cleared along with the change, so an earlier term does not linger beside the new text.
  term = {};
}

std::string WorldText::PlainText() const {
  // Tags are stripped before the case changes, while they still stand as written.
  const std::string plain = richText ? StripTags(GetText()) : GetText();
  return upperCase ? unicode::ToUpper(plain) : plain;
}

void WorldText::RefreshLayout() const {
  const LayoutInputs inputs{GetText(),
                            {.font = font,
                             .size = size,
                             .minSize = size * kSmallestShare,
                             .align = align,
                             .wrap = wrap,
                             .richText = richText,
                             .upperCase = upperCase},
                            maxWidth > 0 ? maxWidth : kInfinity};
  // Area is asked for several times per frame, so unchanged inputs must not cost a new layout.
  if (inputs == laidOut) return;
  laidOut = inputs;
  layout = TextLayout(inputs.text, inputs.style, {inputs.width, kInfinity});
}

Vec2 WorldText::Corner() const { return -layout.Extent().At({ShareBefore(align), 0.5f}); }

Rect WorldText::Area() const {
  RefreshLayout();
  // Without this the margin would give empty text an area, and its plate would be drawn.
  if (layout.Extent().IsEmpty()) return {};
  const Rect extent = layout.Extent().Moved(Corner());
  // At size 0.5 the margin is 0.2 at the sides and 0.07 above and below.
  return {extent.min - kMargin * size, extent.max + kMargin * size};
}

void WorldText::Paint(Painter& painter) const {
  painter.state.alpha = GetColor().a;
  if (plate) {
    painter.DrawPanel(Area(), {.color = *plate,
                               .radius = kPlateRadius * size,
                               .outlineWidth = kPlateOutline * size,
                               .outlineColor = outlineColor});
  }
  // Without a plate nothing here refreshes the layout; it relies on the Area call that Submit has
  // made through WorldBounds.
  painter.DrawText(Corner(), layout,
                   {GetColor().WithAlpha(1), outlineColor, outline, outline * kDropPerOutline});
}

}  // namespace engine
