#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

struct Lens {
  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height that an orthographic lens takes in, in metres.
  float orthographicSize = 5;
  float nearClip = 0.5f;
  float farClip = 1000;
};

/// A lens at a place: what a camera sees in one frame.
class View {
 public:
  View(Vec3 position, Quat rotation, const Lens& lens, float aspect);

  bool Sees(const Bounds& bounds) const;
  /// The distance of a point in front of the camera, along its axis.
  float DepthOf(Vec3 point) const { return Dot(point - position, forward); }
  /// Half the width and half the height taken in at a depth.
  Vec2 HalfSizeAt(float depth) const;
  /// A viewport point is x and y in 0..1 from the bottom left, and z the depth in metres.
  Vec3 ToViewport(Vec3 point) const;
  Vec3 FromViewport(Vec3 point) const;
  /// The direction in which the camera looks at a point.
  Vec3 DirectionTo(Vec3 point) const;

  const Vec3 position;
  const Quat rotation;
  const Vec3 right;
  const Vec3 up;
  const Vec3 forward;
  const Lens lens;
  const float aspect;
  /// From the world to clip space.
  const Mat4 matrix;

 private:
  Mat4 WorldToClip() const;

  std::array<Vec4, 6> planes;
};

}  // namespace engine
