#pragma once

#include <string>

#include "engine/content/content_value.h"
#include "engine/modelling/color_table.h"

namespace engine {

/// A colour as content wrote it. It is looked up late, once the theme is known.
struct ColorText {
  std::string text;
  std::string where;

  /// Throws `ContentError` when `colors` does not know it.
  Color In(const ColorTable& colors) const;
};

template <>
struct Codec<ColorText> {
  static void Read(ColorText& value, const ContentValue& content);
};

/// Reads one colour or a list of them.
std::vector<ColorText> ReadColors(const ContentValue& content);

}  // namespace engine
