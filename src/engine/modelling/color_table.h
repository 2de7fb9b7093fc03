#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

/// Colours by name.
class ColorTable {
 public:
  void Set(std::string_view name, Color color) { colors[std::string(name)] = color; }
  bool Contains(std::string_view name) const { return colors.contains(name); }

  /// Reads a name or "#hex", with an optional shade: "red*0.8" is darker, "red*1.5" is halfway to
  /// white. Nothing for any other text.
  std::optional<Color> Find(std::string_view text) const;

 private:
  std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
