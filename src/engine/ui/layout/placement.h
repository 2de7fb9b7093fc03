#pragma once

#include <array>
#include <optional>

#include "engine/content/content_value.h"
#include "engine/core/math.h"

namespace engine {

/// Indexes a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// A stretch of one axis, measured from the parent's left or bottom edge.
struct Interval {
  float start = 0;
  float length = 0;
};

/// Distances from the four edges of a rectangle.
struct Insets {
  bool operator==(const Insets&) const = default;

  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  float Start(Axis axis) const { return axis == kHorizontal ? left : bottom; }
  float End(Axis axis) const { return axis == kHorizontal ? right : top; }
  float Total(Axis axis) const { return Start(axis) + End(axis); }
  Interval Inside(Axis axis, float length) const {
    return {Start(axis), std::max(0.0f, length - Total(axis))};
  }
};

/// How a rectangle lies in its parent along one axis. Left alone, it fills the parent. With one
/// edge it sticks to that side; with none or both, a sized one is centred.
struct AxisPlacement {
  /// The part of the parent that the edges are measured from, as fractions of it.
  float anchorMin = 0;
  float anchorMax = 1;
  /// The distances from the left or bottom, and from the right or top.
  std::optional<float> start;
  std::optional<float> end;
  std::optional<float> length;
  /// Takes the length of its content even where it could fill the parent.
  bool hugsContent = false;
  float minLength = 0;

  bool IsSized() const { return length || hugsContent; }
  bool SticksToOneEdge() const { return start.has_value() != end.has_value(); }
  bool Stretches() const { return !IsSized() && !SticksToOneEdge(); }
  float Margins() const { return start.value_or(0) + end.value_or(0); }

  /// `wanted` is the fixed or the content's length. Between two edges it gets no more than fits.
  Interval Resolve(float parentLength, float wanted) const;
};

/// A width or height as content writes it: a number, "auto" to hug the content, or "fill".
struct Extent {
  bool IsSet() const { return fixed || hugsContent; }
  bool operator==(const Extent&) const = default;

  std::optional<float> fixed;
  bool hugsContent = false;
};

/// One `Extent` for both axes, or two.
struct Extents : std::array<Extent, 2> {};

template <>
struct Codec<Extent> {
  static void Read(Extent& extent, const ContentValue& content);
};

template <>
struct Codec<Extents> {
  static void Read(Extents& extents, const ContentValue& content);
};

/// One number, [horizontal, vertical], or [top, right, bottom, left].
template <>
struct Codec<Insets> {
  static void Read(Insets& insets, const ContentValue& content);
};

}  // namespace engine
