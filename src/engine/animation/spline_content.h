#pragma once

#include <vector>

#include "engine/animation/spline_path.h"
#include "engine/content/codec.h"

namespace engine {

/// The points of a spline as content writes them: in a file of content/splines that several objects
/// share, or in place.
class SplineLayout : public Asset {
 public:
  static constexpr std::string_view kFolder = "splines";

  static void Describe(Schema<SplineLayout>& schema);

  SplinePath Path() const { return {points, closed, shape}; }

 private:
  std::vector<SplinePoint> points;
  bool closed = false;
  SplinePath::Shape shape = SplinePath::Shape::Smooth;
};

/// `[x, y, z]` or `[x, y, z, bank]`.
template <>
struct Codec<SplinePoint> {
  static void Read(SplinePoint& point, const ContentValue& content);
};

/// The name of a `SplineLayout`, or its fields.
template <>
struct Codec<SplinePath> {
  static void Read(SplinePath& path, const ContentValue& content);
};

}  // namespace engine
