#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/modelling/color_text.h"

namespace engine {

/// One band of a road's cross-section: the asphalt, a line, a kerb, a barrier, a verge.
struct RoadStrip {
  /// What the x of the profile measures.
  enum class Place {
    /// -1 is the left edge and 1 the right, whatever the road's width.
    Across,
    /// Metres to the right of the middle.
    Middle,
    /// Metres outwards from the edge.
    Edges,
    Left,
    Right,
  };

  /// Which of the road's collision meshes the strip joins.
  enum class Solid { None, Road, Verge, Wall };

  /// Stands for a gap among `colors`.
  static constexpr const char* kGap = "none";

  /// (x, height) points. The surface faces up where x grows.
  std::vector<Vec2> profile;
  Place place = Place::Edges;
  /// Taken in turn, each for `stripe` metres.
  std::vector<ColorText> colors;
  float stripe = 2;
  Solid solid = Solid::None;
  /// Only a collider.
  bool hidden = false;
  /// The last point lies on the ground (its height counts from 0) however high the road runs.
  bool toGround = false;
  /// When above 0, the strip is only laid in bends of less than this radius.
  float bendRadius = 0;
  /// The stretch that has the strip, as fractions of the road.
  float from = 0;
  float to = 1;
};

template <>
struct Codec<RoadStrip> {
  static void Read(RoadStrip& strip, const ContentValue& content);
};

}  // namespace engine
