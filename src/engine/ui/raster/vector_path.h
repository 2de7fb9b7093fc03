#pragma once

#include <string_view>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/paint/transform_2d.h"
#include "engine/ui/raster/picture.h"

namespace engine {

/// A flat shape as chains of points, with Y down. A closed chain ends on its first point.
class VectorPath {
 public:
  static VectorPath Ellipse(Vec2 center, Vec2 radii);
  static VectorPath RoundedBox(const Rect& rect, float radius);
  /// The first of its points is at the top.
  static VectorPath Star(Vec2 center, float outerRadius, float innerRadius, int points);
  /// Reads the absolute commands M, L, Q, C and Z of SVG's path syntax. Throws
  /// `std::invalid_argument` for anything else.
  static VectorPath FromPath(std::string_view path);

  void MoveTo(Vec2 point);
  void LineTo(Vec2 point);
  void CurveTo(Vec2 control, Vec2 end);
  void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
  void Close();
  void Append(const VectorPath& other);

  bool IsEmpty() const { return chains.empty(); }
  Rect Extent() const;
  VectorPath Transformed(const Transform2D& transform) const;

  /// How far each pixel's centre is from the nearest line, up to `reach`: positive inside the
  /// shape (by the non-zero winding rule) and negative outside it.
  PixelGrid<float> SignedDistances(glm::ivec2 size, float reach) const;
  /// The same without a sign, for shapes that are stroked.
  PixelGrid<float> Distances(glm::ivec2 size, float reach) const;

 private:
  struct Crossing {
    float x;
    int direction;
  };

  Vec2 Pen() const;
  std::vector<Crossing> CrossingsOfRow(float y) const;

  std::vector<std::vector<Vec2>> chains;
};

}  // namespace engine
