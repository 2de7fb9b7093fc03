#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// A shape as polygons, while it can still be bent: it gets its normals last, in `ToMesh`.
class Solid {
 public:
  using Polygon = std::vector<Vec3>;

  enum class Shading {
    /// Bevels and round sides blend into their neighbours; edges sharper than that stay.
    Soft,
    Faceted,
  };

  /// A polygon faces the way its first triangle would. Repeated corners are dropped, and so is a
  /// polygon without area.
  void Add(Polygon polygon);
  /// Covers rings of equally many points with a skin. A ring faces the next one.
  void AddSkin(std::span<const Polygon> rings);
  /// A skin closed at both ends.
  void AddLoft(std::span<const Polygon> rings);

  void Transform(const Mat4& matrix);
  /// Scales the top by `scale` and moves it by `shift`, both in X and Z, leaving the bottom.
  void Taper(Vec2 scale, Vec2 shift);

  /// The mesh, in white.
  MeshData ToMesh(Shading shading = Shading::Soft) const;

 private:
  std::vector<Polygon> polygons;
};

}  // namespace engine
