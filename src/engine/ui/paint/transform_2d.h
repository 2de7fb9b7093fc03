#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

/// An affine map of the plane.
struct Transform2D {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns from +X towards +Y, then moves.
  static Transform2D Compose(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    const Vec2 turned{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
    return {turned * scale.x, Vec2(-turned.y, turned.x) * scale.y, position};
  }

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  /// The point that maps to `point`; nothing while the plane is squashed flat.
  std::optional<Vec2> Unapply(Vec2 point) const {
    const glm::mat2 axes(xAxis, yAxis);
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (point - origin);
  }
  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }

  /// The box around the mapped rectangle.
  Rect Apply(const Rect& rect) const {
    const Vec2 size = glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height());
    return Rect::Around(Apply(rect.Center()), size);
  }

  /// Applies `inner` first.
  Transform2D operator*(const Transform2D& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

}  // namespace engine
