/*
 * Answers path queries in world space by forwarding them to a cached, transformed copy of the
 * local path.
 */
#pragma once

#include <optional>

#include "engine/animation/spline_path.h"
#include "engine/scene/component.h"

namespace engine {

/// A path that moves with its object. Queries are in world space.
class Spline : public Component {
 public:
  static void Describe(Schema<Spline>& schema);

  const SplinePath& LocalPath() const { return path; }
  void SetLocalPath(SplinePath value);
  // The reference is to the cache itself, so its contents change when a later query finds that the
  // object has moved.
  const SplinePath& WorldPath() const;

  float Length() const { return WorldPath().Length(); }
  SplineSample Evaluate(double fraction) const { return WorldPath().Evaluate(fraction); }
  SplineSample Project(Vec3 point) const { return WorldPath().Project(point); }
  double ProjectFraction(Vec3 point) const { return WorldPath().ProjectFraction(point); }

 private:
  SplinePath path;

  // Mutable, because const queries refresh it.
  mutable SplinePath worldPath;
  mutable std::optional<std::uint32_t> worldPathVersion;
};

}  // namespace engine
