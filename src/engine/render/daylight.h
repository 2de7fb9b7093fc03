#pragma once

#include "engine/core/color.h"

namespace engine {

/// The light of a scene. The defaults are a warm afternoon with cool shadows.
struct Daylight {
  /// Degrees above the horizon.
  float sunElevation = 48;
  /// Where the sun stands, in degrees clockwise from +Z.
  float sunBearing = 244;
  /// What a surface that faces the sun is multiplied by.
  Color sunColor{1, 0.965f, 0.89f};
  float sunIntensity = 1.11f;
  /// What a surface in the shade is multiplied by when it faces up, and when it faces down.
  Color skyLight{0.7f, 0.76f, 0.93f};
  Color groundLight{0.7f, 0.68f, 0.76f};
  Color skyTop{0.24f, 0.58f, 0.98f};
  /// The foot of the sky, and the fog.
  Color horizon{0.78f, 0.91f, 1};
  /// Fog thickens between two distances from a perspective camera, up to `fogDensity`.
  float fogStart = 90;
  float fogEnd = 520;
  float fogDensity = 0.85f;
  /// How far a perspective camera sees shadows, beyond what its height above the scene adds.
  float shadowDistance = 55;

  Vec3 ToSun() const { return FromEuler({-sunElevation, sunBearing, 0}) * kForward; }
};

}  // namespace engine
