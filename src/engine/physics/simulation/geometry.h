#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/simulation/pose.h"

namespace engine {
struct MeshData;
}

/// Makes Bullet's shapes at their final size. Any size is safe, also zero.
namespace engine::physics {

using Geometry = std::unique_ptr<btCollisionShape>;

Geometry MakeBox(Vec3 size);
Geometry MakeSphere(float radius);
/// `height` includes the round ends; `axis` is 0 for X, 1 for Y and 2 for Z.
Geometry MakeCapsule(float radius, float height, int axis);
Geometry MakeHull(const MeshData& mesh, Vec3 scale);
Geometry MakeTriangleMesh(const MeshData& mesh, Vec3 scale);

/// Half of `size`, made positive and large enough to compute with.
Vec3 SafeHalfSize(Vec3 size);
Bounds BoundsOf(const btCollisionShape& geometry, const Pose& pose);

/// Appends three corners per triangle of the surface. Round shapes are approximated.
void AppendTriangles(const btCollisionShape& geometry, const Pose& pose,
                     std::vector<Vec3>& corners);

}  // namespace engine::physics
