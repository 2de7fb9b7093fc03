#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A point that a spline passes through.
struct SplinePoint {
  Vec3 position{0};
  /// Degrees of roll about the direction of travel. Positive lowers the right side, as in a right
  /// turn.
  float bank = 0;
};

/// A place on a spline and the frame that travels along it.
struct SplineSample {
  Vec3 position{0};
  Vec3 forward = kForward;
  /// Square to `forward`, and tilted by the banking.
  Vec3 up = kUp;
  /// 0 at the first point, 1 at the end, proportional to length.
  double fraction = 0;

  Vec3 Right() const { return Cross(up, forward); }
  Quat Rotation() const { return LookRotation(forward, up); }
  /// The point at `offset` (right, up, forward) in this frame.
  Vec3 Offset(Vec3 offset) const {
    return position + Right() * offset.x + up * offset.y + forward * offset.z;
  }
};

/// A line through points, open or closed, measured once so that every query goes by length.
/// A path without length answers every query with its only point, or the origin.
class SplinePath {
 public:
  enum class Shape {
    /// A centripetal Catmull-Rom curve: no loops or cusps, however unevenly the points lie.
    Smooth,
    Straight,
  };

  SplinePath() = default;
  SplinePath(std::span<const SplinePoint> points, bool closed, Shape shape = Shape::Smooth);
  SplinePath(std::span<const Vec3> positions, bool closed, Shape shape = Shape::Smooth);

  float Length() const { return nodes.empty() ? 0 : static_cast<float>(nodes.back().distance); }
  bool IsClosed() const { return closed; }

  /// Beyond its ends a closed path goes round again and an open one stays at the end.
  SplineSample Evaluate(double fraction) const;
  SplineSample EvaluateAtDistance(double distance) const;
  /// The nearest place on the whole path.
  SplineSample Project(Vec3 point) const;
  /// The fraction of that place, which is all that most callers want of it.
  double ProjectFraction(Vec3 point) const;

  /// This path after it went through `matrix`.
  SplinePath Transformed(const Mat4& matrix) const;

 private:
  /// A corner of the fine polyline that stands in for the curve.
  struct Node {
    Vec3 position;
    Vec3 forward;
    float bank;
    double distance;
  };

  /// A sphere around a run of segments, which lets a projection skip the run.
  struct Run {
    Vec3 center;
    float radius;
  };

  /// A sphere around a group of runs, and one around just their centres, which let a projection
  /// skip the group.
  struct Group {
    Vec3 center;
    float radius;
    float centersRadius;
  };

  struct Nearest {
    double distanceSquared = std::numeric_limits<double>::infinity();
    size_t segment = 0;
    double along = 0;
  };

  void AddSpan(std::span<const SplinePoint> points, int index, Shape shape);
  void Measure();
  Nearest FindNearest(Vec3 point) const;
  size_t FindLikeliestRun(Vec3 point) const;
  void SearchRun(size_t run, Vec3 point, Nearest& nearest) const;
  SplineSample SampleSegment(size_t segment, double along) const;
  SplineSample OnlyPoint() const;

  std::vector<Node> nodes;
  std::vector<Run> runs;
  std::vector<Group> groups;
  bool closed = false;
};

}  // namespace engine
