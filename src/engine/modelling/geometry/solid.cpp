/*
 * Collects flat polygons and turns them into a triangle mesh with flat or soft normals. Skins,
 * lofts and tapers pass their faces through `Add`, which removes repeated points and faces without
 * area, so collapsed quads may be handed in. The order of a polygon's points decides which way it
 * faces. `ToMesh` gathers the faces around every point before it makes vertices, because a soft
 * normal depends on all of them.
 */
#include "engine/modelling/geometry/solid.h"

#include <map>
#include <utility>

#include "engine/modelling/geometry/outline.h"

namespace engine {
namespace {

/// The cosine of the widest angle between two faces that still shade as one curved surface.
constexpr float kSoftEdge = 0.48f;

using Cell = std::array<int, 3>;

// Rounding to a grid lets nearly equal points serve as the same map key.
Cell CellOf(Vec3 point) {
  constexpr float kCellsPerMetre = 4096;
  const Vec3 scaled = point * kCellsPerMetre;
  return {RoundToInt(scaled.x), RoundToInt(scaled.y), RoundToInt(scaled.z)};
}

struct Facing {
  Vec3 normal;
  float area = 0;
};

Facing FacingOf(const Solid::Polygon& polygon) {
  Vec3 sum{0};
  for (size_t i = 2; i < polygon.size(); ++i)
    sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  // The summed cross products are as long as twice the area. This holds for concave polygons too,
  // where triangles that turn back subtract.
  const float length = Length(sum);
  return length > 0 ? Facing{sum / length, length / 2} : Facing{};
}

/// Large faces outweigh small ones by far, so a wall stays flat and only its bevel curves.
Vec3 BlendedNormal(const Facing& own, const std::vector<Facing>& around) {
  Vec3 sum{0};
  for (const Facing& other : around) {
    // A neighbour ten times as large counts a hundred times as much. The division relies on `Add`
    // keeping out faces without area.
    const float weight = other.area / own.area;
    // Bends of 60 degrees, cosine 0.5, still blend, while the square edges of a box stay sharp.
    // The face itself is in `around` and passes, so the sum has at least one term.
    if (Dot(own.normal, other.normal) > kSoftEdge) sum += other.normal * weight * weight;
  }
  return glm::normalize(sum);
}

Outline Flattened(const Solid::Polygon& polygon, Vec3 normal) {
  // This brings the normal onto z, so dropping z keeps the polygon's shape. Points stay in order,
  // so triangle indices fit the polygon as well.
  const Quat toPlane = glm::inverse(LookRotation(normal));
  Outline outline;
  for (const Vec3 point : polygon) outline.emplace_back(toPlane * (point - polygon[0]));
  return outline;
}

}  // namespace

void Solid::Add(Polygon polygon) {
  const auto same = [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-5f; };
  polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
  // `std::unique` compares neighbours only, so the last point is checked against the first here.
  if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
  if (FacingOf(polygon).area > 1e-8f) polygons.push_back(std::move(polygon));
}

void Solid::AddSkin(std::span<const Polygon> rings) {
  for (size_t ring = 1; ring < rings.size(); ++ring) {
    // Rings must have equal numbers of points, as they are paired by index.
    const Polygon& low = rings[ring - 1];
    const Polygon& high = rings[ring];
    for (size_t i = 0; i < low.size(); ++i) {
      const size_t next = (i + 1) % low.size();
      Add({low[i], low[next], high[next], high[i]});
    }
  }
}

void Solid::AddLoft(std::span<const Polygon> rings) {
  // The first ring is reversed so that its cap faces away from the rest of the loft.
  Add({rings.front().rbegin(), rings.front().rend()});
  AddSkin(rings);
  Add(rings.back());
}

void Solid::Transform(const Mat4& matrix) {
  const bool mirrors = glm::determinant(matrix) < 0;
  for (Polygon& polygon : polygons) {
    for (Vec3& point : polygon) point = matrix * Vec4(point, 1);
    if (mirrors) std::ranges::reverse(polygon);
  }
}

void Solid::Taper(Vec2 scale, Vec2 shift) {
  Bounds bounds;
  for (const Polygon& polygon : polygons) {
    for (const Vec3 point : polygon) bounds.Add(point);
  }
  // The list is emptied first because `Add` fills it again, dropping faces that the taper has
  // collapsed.
  for (Polygon& polygon : std::exchange(polygons, {})) {
    for (Vec3& point : polygon) {
      const float height = InverseLerp(bounds.min.y, bounds.max.y, point.y);
      // The bottom stays as it is and the top gets the full change. Halfway up, a scale of 0.5 and
      // a shift of 0.2 move x = 1 to 0.75 + 0.1 = 0.85.
      const Vec2 plan = Vec2(point.x, point.z) * Lerp(Vec2(1), scale, height) + shift * height;
      point = {plan.x, point.y, plan.y};
    }
    Add(std::move(polygon));
  }
}

MeshData Solid::ToMesh(Shading shading) const {
  std::map<Cell, std::vector<Facing>> facingsAt;
  for (const Polygon& polygon : polygons) {
    const Facing facing = FacingOf(polygon);
    for (const Vec3 point : polygon) facingsAt[CellOf(point)].push_back(facing);
  }

  MeshData mesh;
  std::map<std::pair<Cell, Cell>, std::uint32_t> shared;
  // Corners share a vertex when both point and normal fall into the same cells. Dividing the
  // normal by 512 reuses the position grid at 4096 / 512 = 8 steps per unit.
  const auto vertexAt = [&](Vec3 point, const Facing& facing) {
    const Vec3 normal =
        shading == Shading::Soft ? BlendedNormal(facing, facingsAt[CellOf(point)]) : facing.normal;
    // Normals within a few degrees of each other share a vertex.
    const auto [entry, isNew] = shared.try_emplace(
        {CellOf(point), CellOf(normal / 512.0f)}, static_cast<std::uint32_t>(mesh.vertices.size()));
    if (isNew) mesh.vertices.push_back({point, normal});
    return entry->second;
  };
  for (const Polygon& polygon : polygons) {
    const Facing facing = FacingOf(polygon);
    for (const auto& triangle : Triangulate(Flattened(polygon, facing.normal))) {
      for (const size_t corner : triangle)
        mesh.indices.push_back(vertexAt(polygon[corner], facing));
    }
  }
  return mesh;
}

}  // namespace engine
