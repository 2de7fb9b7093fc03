#pragma once

#include <string_view>

#include "engine/ui/sprite/sprite_source.h"

namespace engine {

/// A glyph of the colour emoji font.
class EmojiSource : public SpriteSource {
 public:
  /// Of a sequence that the font cannot join, it shows the first emoji.
  explicit EmojiSource(std::string_view emoji);

  bool Exists() const { return glyph != 0; }
  float Aspect() const override { return 1; }
  Picture Render(PixelSize size) const override;

 private:
  unsigned glyph = 0;
};

}  // namespace engine
