/*
 * Builds Bullet collision shapes from sizes or render meshes, and turns finished shapes back into
 * world-space triangles. Both mesh builders first scale the mesh and drop triangles without area;
 * one then wraps the rest in a convex hull, the other keeps them as they are. Going back, a convex
 * shape is reduced to points and wrapped in a hull whose faces are cut into triangles, while a
 * mesh hands over its own triangles.
 */
#include "engine/physics/simulation/geometry.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/intersection.h"
#include "engine/physics/simulation/triangle_mesh.h"
#include "engine/render/mesh_data.h"

namespace engine::physics {
namespace {

constexpr float kSmallestHalfSize = 0.001f;
constexpr float kHullMargin = 0.01f;

/// The corners of the triangles that have an area, still facing outwards when `scale` mirrors.
std::vector<Vec3> ScaledTriangles(const MeshData& mesh, Vec3 scale) {
  // An odd number of negative factors reverses the winding, so two corners are swapped below: (-1,
  // 1, 1) mirrors, (-1, -1, 1) only turns.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  std::vector<Vec3> corners;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) {
      return mesh.vertices[mesh.indices[i + n]].position * scale;
    };
    const Vec3 a = corner(0), b = corner(mirrored ? 2 : 1), c = corner(mirrored ? 1 : 2);
    // The cross product is twice the area long, so triangles up to about 5e-7 in area are dropped.
    if (LengthSquared(Cross(b - a, c - a)) > 1e-12f) corners.insert(corners.end(), {a, b, c});
  }
  return corners;
}

// `points` must not be empty, as its first element is read.
btConvexHullComputer HullAround(const std::vector<Vec3>& points) {
  btConvexHullComputer hull;
  hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  return hull;
}

std::vector<Vec3> OutlinePoints(const btConvexShape& convex) {
  std::vector<Vec3> points;
  if (convex.isPolyhedral()) {
    const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(convex);
    for (int i = 0; i < polyhedron.getNumVertices(); ++i) {
      btVector3 vertex;
      polyhedron.getVertex(i, vertex);
      points.push_back(FromBullet(vertex));
    }
    return points;
  }
  // Seven pitches by twelve yaws give 84 samples; the repeats at the poles do no harm, as a hull
  // is built from them.
  for (int pitch = -90; pitch <= 90; pitch += 30) {
    for (int yaw = 0; yaw < 360; yaw += 30) {
      const Vec3 direction = FromEuler(Vec3(pitch, yaw, 0)) * kForward;
      points.push_back(FromBullet(convex.localGetSupportingVertex(ToBullet(direction))));
    }
  }
  return points;
}

void AppendFaces(const btConvexHullComputer& hull, const Pose& pose, std::vector<Vec3>& corners) {
  const auto corner = [&](int index) { return pose.ToWorld(FromBullet(hull.vertices[index])); };
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[face]];
    const int first = edge->getSourceVertex();
    // Fans out from the first corner: a face 0, 1, 2, 3 gives (0, 1, 2) and (0, 2, 3), and the
    // loop ends at the edge leading back to 0.
    for (edge = edge->getNextEdgeOfFace(); edge->getTargetVertex() != first;
         edge = edge->getNextEdgeOfFace()) {
      corners.insert(corners.end(), {corner(first), corner(edge->getSourceVertex()),
                                     corner(edge->getTargetVertex())});
    }
  }
}

}  // namespace

Vec3 SafeHalfSize(Vec3 size) { return glm::max(glm::abs(size) * 0.5f, kSmallestHalfSize); }

Geometry MakeBox(Vec3 size) { return std::make_unique<btBoxShape>(ToBullet(SafeHalfSize(size))); }

Geometry MakeSphere(float radius) {
  return std::make_unique<btSphereShape>(std::max(radius, kSmallestHalfSize));
}

Geometry MakeCapsule(float radius, float height, int axis) {
  radius = std::max(radius, kSmallestHalfSize);
  // Bullet wants the distance between the centres of the round ends: radius 0.5 and height 2 leave
  // 1. At height 1 or less nothing is left, and a sphere of that radius takes over.
  const float shaft = height - 2 * radius;
  if (shaft <= 0) return MakeSphere(radius);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
  return std::make_unique<btCapsuleShape>(radius, shaft);
}

Geometry MakeHull(const MeshData& mesh, Vec3 scale) {
  const std::vector<Vec3> points = ScaledTriangles(mesh, scale);
  // Becomes a sphere of the smallest radius, so callers still get a shape and `HullAround` gets
  // points.
  if (points.empty()) return MakeSphere(0);
  const btConvexHullComputer outline = HullAround(points);
  auto hull =
      std::make_unique<btConvexHullShape>(&outline.vertices[0].x(), outline.vertices.size());
  hull->setMargin(kHullMargin);
  // The cached bounds include the margin, so they are renewed after it changes.
  hull->recalcLocalAabb();
  return hull;
}

Geometry MakeTriangleMesh(const MeshData& mesh, Vec3 scale) {
  const std::vector<Vec3> corners = ScaledTriangles(mesh, scale);
  if (corners.empty()) return MakeSphere(0);
  return std::make_unique<TriangleMesh>(corners);
}

Bounds BoundsOf(const btCollisionShape& geometry, const Pose& pose) {
  btVector3 min, max;
  geometry.getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

void AppendTriangles(const btCollisionShape& geometry, const Pose& pose,
                     std::vector<Vec3>& corners) {
  if (geometry.isConvex()) {
    AppendFaces(HullAround(OutlinePoints(AsConvex(geometry))), pose, corners);
    return;
  }
  // The region spans the whole mesh, so that no triangle is left out.
  ForEachTriangle({geometry, pose}, BoundsOf(geometry, pose), [&](const btVector3* triangle) {
    for (int i = 0; i < 3; ++i) corners.push_back(pose.ToWorld(FromBullet(triangle[i])));
  });
}

}  // namespace engine::physics
