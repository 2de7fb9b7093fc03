/*
 * Loads a theme's colours and throws at the first name that the base palette lacks, so a misspelt
 * name does not go unnoticed.
 */
#include "engine/modelling/theme.h"

#include <fmt/format.h>

#include "engine/content/schema.h"
#include "engine/modelling/palette.h"

namespace engine {

void Theme::Describe(Schema<Theme>& schema) { schema.Required("colors", &Theme::colors); }

void Theme::OnLoad() {
  for (const auto& [name, color] : colors) {
    if (!Palette::Get().BaseColors().Contains(name))
      throw std::invalid_argument(fmt::format("the palette has no \"{}\"", name));
  }
}

}  // namespace engine
