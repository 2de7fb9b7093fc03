#include "engine/ui/sprite/emoji_source.h"

#include "engine/core/unicode.h"
#include "engine/ui/text/fonts.h"

namespace engine {

EmojiSource::EmojiSource(std::string_view emoji) {
  const std::vector<ShapedGlyph> glyphs = fonts::Emoji().Shape(unicode::Decode(emoji));
  if (!glyphs.empty()) glyph = glyphs.front().id;
}

Picture EmojiSource::Render(PixelSize size) const {
  // The font's pictures are a little wider than high, with nothing in the extra columns.
  const Picture whole = fonts::Emoji().PictureOf(glyph);
  const int side = std::min(whole.Width(), whole.Height());
  const PixelSize margin = (whole.Size() - side) / 2;
  Picture square{PixelSize(side)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) square.At(x, y) = whole.At(x + margin.x, y + margin.y);
  }
  return Resized(square, size);
}

}  // namespace engine
