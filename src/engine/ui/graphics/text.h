#pragma once

#include <optional>
#include <string>

#include "engine/content/terms.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// A term or a literal text. It is shaped when first needed and again only after a change.
class Text : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);

  void OnEnable() override;
  float Measure(Axis axis) override;
  void Paint(Painter& painter, const Rect& box, const Look& look) override;

  /// With its tags; for a term, in the current language.
  const std::string& GetText() const;
  /// What a reader sees: without tags, and in capitals if it is shown so.
  std::string PlainText() const;
  /// Replaces the term, if there was one.
  void SetText(std::string_view value);
  void SetTerm(Term value);
  /// Switch it off for whatever a player wrote.
  void SetRichText(bool on);
  void SetFontSize(float value);

  /// The glyphs as they lie in the rectangle.
  const TextLayout& Shaped();

  /// As a fraction of the font size.
  float outline = 0;
  float drop = 0;
  Color outlineColor = kBlack;

 private:
  struct Shaping {
    Vec2 box;
    TextLayout layout;
  };

  const TextLayout& ShapedIn(Vec2 box, std::optional<Shaping>& cache);
  void Invalidate();

  Term term;
  std::string literal;
  Font font = Font::Heading;
  float size = 32;
  float minSize = 0;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool richText = true;
  bool bold = false;
  bool upperCase = false;
  float lineSpacing = 1;

  std::optional<Shaping> unbounded;
  std::optional<Shaping> atWidth;
  std::optional<Shaping> shown;
  bool wasMeasured = false;
};

}  // namespace engine
