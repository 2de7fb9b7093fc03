/*
 * Reads the base colours once, each looked up among those already read, so an entry can only name
 * a colour that comes before it. `ThemedColors` lays the theme over a copy, which leaves the base
 * as it was.
 */
#include "engine/modelling/palette.h"

#include "engine/content/content.h"
#include "engine/modelling/theme.h"

namespace engine {

Palette& Palette::Get() { return Service<Palette>(); }

Palette::Palette() {
  const ContentValue file = Service<Content>().Files().Read("palette");
  for (const JsonMember& member : file.Members()) {
    const ContentValue entry = file[member.key];
    const std::optional<Color> color = base.Find(entry.As<std::string>());
    if (!color) entry.Fail("expected \"#hex\" or a colour named above");
    base.Set(member.key, *color);
  }
}

ColorTable Palette::ThemedColors() const {
  ColorTable colors = base;
  if (!theme) return colors;
  for (const auto& [name, color] : theme->Colors()) colors.Set(name, color);
  return colors;
}

}  // namespace engine
