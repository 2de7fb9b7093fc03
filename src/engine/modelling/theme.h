#pragma once

#include <map>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace engine {

/// Other colours for some names of the palette: sand for grass, snow on the pines.
class Theme : public Asset {
 public:
  static constexpr std::string_view kFolder = "themes";
  static void Describe(Schema<Theme>& schema);

  void OnLoad() override;

  const std::map<std::string, Color>& Colors() const { return colors; }

 private:
  std::map<std::string, Color> colors;
};

}  // namespace engine
