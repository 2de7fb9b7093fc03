#pragma once

#include <optional>
#include <string>

#include "engine/content/terms.h"
#include "engine/ui/paint/paint_styles.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/world/world_graphic.h"

namespace engine {

/// A rich text in the world. The object is at its middle, or at the side that it is aligned to.
class WorldText : public WorldGraphic {
 public:
  static void Describe(Schema<WorldText>& schema);

  WorldText() : WorldGraphic(3) {}

  /// The term's text in the current language, until a text is set.
  std::string GetText() const { return term.IsEmpty() ? text : term.Text(); }
  void SetText(std::string value);
  /// As a reader sees it, without tags.
  std::string PlainText() const;

  /// The font's em, in metres.
  float size = 1;
  /// Above 0, a wider text shrinks to this many metres, or with `wrap` breaks into lines.
  float maxWidth = 0;
  bool wrap = false;
  Font font = Font::Heading;
  TextAlign align = TextAlign::Center;
  bool richText = true;
  bool upperCase = false;
  /// As a fraction of the size.
  float outline = 0.1f;
  Color outlineColor = kInk;
  /// The colour of a pill behind the text.
  std::optional<Color> plate;

 private:
  struct LayoutInputs {
    std::string text;
    TextStyle style;
    float width = 0;

    bool operator==(const LayoutInputs&) const = default;
  };

  Rect Area() const override;
  void Paint(Painter& painter) const override;
  void RefreshLayout() const;
  /// The top left of the layout's box.
  Vec2 Corner() const;

  std::string text;
  Term term;
  mutable LayoutInputs laidOut;
  mutable TextLayout layout;
};

}  // namespace engine
