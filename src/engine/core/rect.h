#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned rectangle. Which way Y points is its user's choice.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  /// The point at a fraction of the width and of the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  /// In order around it, from `min` along X.
  std::array<Vec2, 4> Corners() const { return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}; }

  /// True without an area, and for one that is not a number.
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 point) const { return glm::min(glm::max(point, min), max) == point; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  /// Grown on every side; a negative margin shrinks it.
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  /// The largest rectangle in its middle that is `aspect` times as wide as high.
  Rect Fitted(float aspect) const {
    const float height = std::min(Height(), Width() / aspect);
    return Around(Center(), {height * aspect, height});
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
