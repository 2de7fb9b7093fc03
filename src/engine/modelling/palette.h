#pragma once

#include "engine/modelling/color_table.h"
#include "engine/scene/ref.h"

namespace engine {

class Theme;

/// The game's colours by name, from content/palette.json, and the theme that is laid over them.
class Palette {
 public:
  static Palette& Get();
  Palette();

  /// What `Color` fields of content go by: no theme changes these.
  const ColorTable& BaseColors() const { return base; }
  /// What models and roads are built with.
  ColorTable ThemedColors() const;

  Ref<Theme> GetTheme() const { return theme; }
  void SetTheme(Ref<Theme> value) { theme = value; }

 private:
  ColorTable base;
  Ref<Theme> theme;
};

}  // namespace engine
