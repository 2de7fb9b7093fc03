/*
 * Keeps colour text together with its place in the content, so a name that fails to resolve later
 * is reported against where it was written.
 */
#include "engine/modelling/color_text.h"

#include <fmt/format.h>

#include "engine/content/codec.h"

namespace engine {

Color ColorText::In(const ColorTable& colors) const {
  const std::optional<Color> color = colors.Find(text);
  if (!color) ContentValue{Json(), where}.Fail(fmt::format("unknown colour \"{}\"", text));
  return *color;
}

void Codec<ColorText>::Read(ColorText& value, const ContentValue& content) {
  value = {content.json.AsString(), content.where};
}

std::vector<ColorText> ReadColors(const ContentValue& content) {
  // A lone colour becomes a list of one.
  if (!content.json.IsArray()) return {content.As<ColorText>()};
  if (content.json.Size() == 0) content.Fail("expected at least one colour");
  return content.As<std::vector<ColorText>>();
}

}  // namespace engine
