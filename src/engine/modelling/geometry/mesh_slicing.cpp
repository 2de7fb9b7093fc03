/*
 * Splits each triangle at the plane into pieces for two meshes and keeps the edge that each cut
 * leaves as a segment in the plane. The segments are chained into loops, loops that run backwards
 * are cut into the others as holes, and the triangulated results close both halves. Work in the
 * plane uses the coordinates of `PlaneSpace`, where z is the height above the cut.
 */
#include "engine/modelling/geometry/mesh_slicing.h"

#include "engine/modelling/geometry/outline.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

/// A piece of the rim of the cut, in the plane.
struct Segment {
  Vec2 from;
  Vec2 to;
};

/// Coordinates in which the cutting plane is z = 0.
struct PlaneSpace {
  Vec3 origin;
  Quat rotation;

  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - origin); }
  Vec3 ToMesh(Vec2 point) const { return origin + rotation * Vec3(point, 0); }
};

Vertex Blend(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),
          Lerp(a.color, b.color, t), Lerp(a.paint, b.paint, t), Lerp(a.glow, b.glow, t)};
}

// The corners must go round a convex polygon in order. An empty list adds nothing, as for the half
// that an uncut triangle does not reach.
void AddFan(MeshData& mesh, const std::vector<Vertex>& corners) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
  for (std::uint32_t i = 2; i < corners.size(); ++i)
    mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

void SplitTriangle(const std::array<Vertex, 3>& triangle, const PlaneSpace& plane,
                   MeshHalves& halves, std::vector<Segment>& rim) {
  std::vector<Vertex> upper;
  std::vector<Vertex> lower;
  // The edge that leaves the upper side gives the start and the one that returns gives the end.
  // Neighbours run along a shared edge in opposite directions, so one segment ends where the next
  // starts.
  Segment segment;
  for (size_t i = 0; i < 3; ++i) {
    const Vertex& from = triangle[i];
    const Vertex& to = triangle[(i + 1) % 3];
    const float fromHeight = plane.ToLocal(from.position).z;
    const float toHeight = plane.ToLocal(to.position).z;
    const bool isAbove = fromHeight > kTolerance;
    (isAbove ? upper : lower).push_back(from);
    if (isAbove == (toHeight > kTolerance)) continue;

    // Heights 3 and -1 give 3 / 4, three quarters of the way along. The divisor cannot be zero, as
    // the heights lie on different sides of the tolerance.
    const Vertex crossing = Blend(from, to, fromHeight / (fromHeight - toHeight));
    upper.push_back(crossing);
    lower.push_back(crossing);
    (isAbove ? segment.from : segment.to) = plane.ToLocal(crossing.position);
  }
  AddFan(halves.upper, upper);
  AddFan(halves.lower, lower);
  if (glm::distance(segment.from, segment.to) > kTolerance) rim.push_back(segment);
}

/// Takes segments out of `rim` for as long as they join up. Solid loops come out positive.
Outline TakeLoop(std::vector<Segment>& rim) {
  // This start belongs to a segment still in `rim`, so the first pass finds a gap of zero and
  // takes at least one out. `CutFaces` relies on that to finish.
  Outline loop{rim.back().from};
  while (!rim.empty()) {
    const auto gap = [&](const Segment& next) { return glm::distance(loop.back(), next.from); };
    const auto next = std::ranges::min_element(rim, {}, gap);
    // Two triangles blend their shared edge from opposite ends, so rounding can part the same
    // crossing; the nearest start is accepted within four tolerances.
    if (gap(*next) > 4 * kTolerance) break;
    const Vec2 end = next->to;
    rim.erase(next);
    if (glm::distance(end, loop.front()) <= kTolerance) break;
    loop.push_back(end);
  }
  return loop;
}

std::vector<Outline> CutFaces(std::vector<Segment> rim) {
  std::vector<Outline> faces;
  std::vector<Outline> holes;
  while (!rim.empty()) {
    Outline loop = TakeLoop(rim);
    (SignedArea(loop) > 0 ? faces : holes).push_back(std::move(loop));
  }
  // With the smallest face first, a hole goes to the tightest face around it when faces are
  // nested.
  std::ranges::sort(faces, {}, SignedArea);
  for (const Outline& hole : holes) {
    const auto face = std::ranges::find_if(faces, [&](const Outline& outline) {
      return std::ranges::all_of(hole, [&](Vec2 point) { return Encloses(outline, point); });
    });
    if (face != faces.end() && hole.size() >= 3) CutHole(*face, hole);
  }
  return faces;
}

void AddCaps(const Outline& face, const PlaneSpace& plane, Color color, MeshHalves& halves) {
  const Vec3 normal = plane.rotation * kForward;
  for (const auto& [a, b, c] : Triangulate(face)) {
    const auto corner = [&](size_t i, float side) {
      return Vertex{plane.ToMesh(face[i]), normal * side, color};
    };
    // The lower half is open towards the plane's normal, so its cap looks that way. The upper cap
    // swaps two corners and negates the normal to look back.
    AddFan(halves.lower, {corner(a, 1), corner(b, 1), corner(c, 1)});
    AddFan(halves.upper, {corner(a, -1), corner(c, -1), corner(b, -1)});
  }
}

}  // namespace

std::optional<MeshHalves> SliceMesh(const MeshData& mesh, Vec3 planePoint, Vec3 planeNormal,
                                    Color cutColor) {
  const PlaneSpace plane{planePoint, LookRotation(planeNormal)};
  const auto reaches = [&](float side) {
    return std::ranges::any_of(mesh.vertices, [&](const Vertex& vertex) {
      return plane.ToLocal(vertex.position).z * side > kTolerance;
    });
  };
  // A plane that only touches the mesh within the tolerance also counts as a miss.
  if (!reaches(1) || !reaches(-1)) return std::nullopt;

  MeshHalves halves;
  std::vector<Segment> rim;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]]; };
    SplitTriangle({corner(0), corner(1), corner(2)}, plane, halves, rim);
  }
  for (const Outline& face : CutFaces(std::move(rim))) AddCaps(face, plane, cutColor, halves);
  return halves;
}

}  // namespace engine
