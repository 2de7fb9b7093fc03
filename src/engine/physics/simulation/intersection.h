#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/simulation/pose.h"

/// Exact tests between two pieces of geometry. None of them allocates.
namespace engine::physics {

/// Geometry somewhere in the world.
struct Placed {
  const btCollisionShape& geometry;
  Pose pose;
};

/// A straight way from a point, along a unit direction.
struct Path {
  Vec3 origin;
  Vec3 direction;
  float length;
};

/// Where something first meets a surface, whose normal is `normal`, after `distance` metres.
struct Impact {
  float distance;
  Vec3 point;
  Vec3 normal;
};

/// Two triangle meshes never overlap.
bool Overlap(const Placed& a, const Placed& b);

/// Misses a convex shape that the ray starts in, and triangles seen from behind.
std::optional<Impact> CastRay(const Path& ray, const Placed& target);

/// Misses what `moving` overlaps from the start, and everything when `moving` is a triangle mesh.
std::optional<Impact> CastShape(const Placed& moving, Vec3 direction, float length,
                                const Placed& target);
/// The same, given the bounds of `moving` where it starts, for a shape cast at many targets.
std::optional<Impact> CastShape(const Placed& moving, const Bounds& bounds, Vec3 direction,
                                float length, const Placed& target);

/// `point` itself when it lies inside a convex shape.
Vec3 ClosestPoint(const Placed& target, Vec3 point);

inline const btConvexShape& AsConvex(const btCollisionShape& geometry) {
  return static_cast<const btConvexShape&>(geometry);
}

/// Calls `visit` with the three corners, in the mesh's own space, of each triangle near `region`.
template <class Visit>
void ForEachTriangle(const Placed& mesh, const Bounds& region, Visit visit) {
  struct Visitor : btTriangleCallback {
    Visit& visit;
    explicit Visitor(Visit& visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }
  } visitor(visit);

  btVector3 min, max;
  const btVector3 low = ToBullet(region.min), high = ToBullet(region.max);
  if (mesh.pose == Pose{}) {
    // What the transform gives for no turn and no move, as for a mesh that lies in place.
    const btVector3 center = btScalar(0.5) * (high + low);
    const btVector3 half = btScalar(0.5) * (high - low);
    min = center - half;
    max = center + half;
  } else {
    btTransformAabb(low, high, 0, ToBullet(mesh.pose).inverse(), min, max);
  }
  static_cast<const btConcaveShape&>(mesh.geometry).processAllTriangles(&visitor, min, max);
}

}  // namespace engine::physics
