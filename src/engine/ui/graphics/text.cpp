/*
 * Holds a term or a literal and shapes it into glyphs on demand. Three caches serve the three
 * questions asked of it: the width without wrapping, the height at the settled width, and the
 * glyphs as shown. Each remembers the box it was shaped for. The setters drop all three through
 * Invalidate, which asks for a new layout only if a layout has measured the text since the last
 * change.
 */
#include "engine/ui/graphics/text.h"

#include "engine/content/schema.h"
#include "engine/core/unicode.h"
#include "engine/scene/per_run.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Text::Describe(Schema<Text>& schema) {
  schema.Extends<Graphic>();
  schema.Field("term", &Text::term);
  schema.Field("literal", &Text::literal);
  schema.Field("font", &Text::font);
  schema.Field("size", &Text::size);
  schema.Field("minSize", &Text::minSize);
  schema.Field("align", &Text::align);
  schema.Field("verticalAlign", &Text::verticalAlign);
  schema.Field("wrap", &Text::wrap);
  schema.Field("richText", &Text::richText);
  schema.Field("bold", &Text::bold);
  schema.Field("upperCase", &Text::upperCase);
  schema.Field("lineSpacing", &Text::lineSpacing);
  schema.Field("outline", &Text::outline);
  schema.Field("drop", &Text::drop);
  schema.Field("outlineColor", &Text::outlineColor);
  schema.Readout("text", &Text::GetText);
  schema.Action("SetText", &Text::SetText);
}

void Text::OnEnable() {
  Graphic::OnEnable();
  if (term.IsEmpty()) return;
  // The language may have changed while nothing was listening, so earlier shapes can't be kept.
  Invalidate();
  ListenWhileEnabled(Terms::OnLanguageChanged, &Text::Invalidate);
}

float Text::Measure(Axis axis) {
  wasMeasured = true;
  if (GetText().empty()) return 0;
  if (axis == kHorizontal) return std::ceil(ShapedIn(Vec2(kInfinity), unbounded).Size().x);
  // Wrapping decides the height, so the width must be settled before the vertical axis is
  // measured.
  return std::ceil(ShapedIn({Frame().SettledLength(kHorizontal), kInfinity}, atWidth).Size().y);
}

void Text::Paint(Painter& painter, const Rect& box, const Look&) {
  if (GetText().empty()) return;
  painter.DrawText(box.min, ShapedIn(box.Size(), shown), {color, outlineColor, outline, drop});
}

const std::string& Text::GetText() const {
  if (term.IsEmpty()) return literal;
  const std::string* translation = Service<Terms>().Find(term.key);
  // A term without a translation shows its key.
  return translation ? *translation : term.key;
}

std::string Text::PlainText() const {
  const std::string plain = richText ? StripTags(GetText()) : GetText();
  return upperCase ? unicode::ToUpper(plain) : plain;
}

void Text::SetText(std::string_view value) {
  // An equal literal is no reason to stop while a term is set, because the term still has to be
  // cleared.
  if (term.IsEmpty() && literal == value) return;
  literal = value;
  term = {};
  Invalidate();
}

void Text::SetTerm(Term value) {
  if (value.IsEmpty()) return SetText("");
  if (term == value) return;
  term = std::move(value);
  literal = term.Text();
  Invalidate();
  // OnEnable does not listen for a text that held only a literal, so one that gets its term later
  // starts here.
  if (IsActiveAndEnabled()) ListenWhileEnabled(Terms::OnLanguageChanged, &Text::Invalidate);
}

void Text::SetRichText(bool on) {
  if (std::exchange(richText, on) != on) Invalidate();
}

void Text::SetFontSize(float value) {
  if (std::exchange(size, value) != value) Invalidate();
}

const TextLayout& Text::Shaped() { return ShapedIn(Frame().LocalRect().Size(), shown); }

const TextLayout& Text::ShapedIn(Vec2 box, std::optional<Shaping>& cache) {
  // Only the box is compared. A change to the string or to a style field goes unnoticed here
  // unless Invalidate is called.
  if (!cache || cache->box != box) {
    const TextStyle style{font, size,     minSize, align,     verticalAlign,
                          wrap, richText, bold,    upperCase, lineSpacing};
    cache = {box, TextLayout(GetText(), style, box)};
    ++Interface::Get().work.textsShaped;
  }
  return cache->layout;
}

// A text that no layout asks for its size can change without moving anything.
void Text::Invalidate() {
  unbounded = atWidth = shown = std::nullopt;
  // Clearing the flag lets a run of changes ask for one layout; the next Measure sets it again.
  if (std::exchange(wasMeasured, false)) InvalidateLayout();
}

}  // namespace engine
