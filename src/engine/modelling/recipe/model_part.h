#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/modelling/color_text.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// How a shape is coloured. A group hands its finish down to its parts.
struct Finish {
  /// Taken in turn by the copies of a part.
  std::vector<ColorText> colors;
  /// The colour that each copy fades to towards its top.
  std::optional<ColorText> top;
  bool paint = false;
  bool glow = false;
  bool faceted = false;
};

/// One entry of a model's "parts", as it was read: what to make, and where its copies go.
struct ModelPart {
  struct Copy {
    Mat4 matrix{1};
    /// Picks the colour; a mirror image has the number of its original.
    size_t number = 0;
  };

  /// Makes one copy at the origin.
  std::function<MeshData(const ColorTable&)> make;
  /// Only a shape has one: groups and included models come coloured.
  std::optional<Finish> finish;
  std::vector<Copy> copies;
};

MeshData BuildParts(const std::vector<ModelPart>& parts, const ColorTable& colors);

}  // namespace engine
