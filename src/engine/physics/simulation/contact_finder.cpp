#include "engine/physics/simulation/contact_finder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/shape.h"

namespace engine::physics {
namespace {

/// Pairs beyond this many take their memory from the heap. A full race keeps fewer than a hundred,
/// and the pools are laid out as they are made, so more only cost memory.
constexpr int kPooledPairs = 128;
constexpr float kFaceContactCosine = 0.999f;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return sizes;
}

const btCollisionObject* ObjectOf(const Shape& shape) {
  return shape.body ? &shape.body->solverBody : &shape.anchor;
}

/// Takes the points that an algorithm finds, and mends those on the triangles of a mesh.
class PointCollector : public btManifoldResult {
 public:
  PointCollector(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                 const Shape& second)
      : btManifoldResult(&a, &b), second(second) {}

  void addContactPoint(const btVector3& normal, const btVector3& onB, btScalar distance) override {
    if (second.geometry->isConvex())
      return btManifoldResult::addContactPoint(normal, onB, distance);
    if (distance > m_manifoldPtr->getContactBreakingThreshold()) return;

    const btManifoldPoint point = WithoutInnerEdges(normal, onB, distance);
    btManifoldResult::addContactPoint(point.m_normalWorldOnB, point.m_positionWorldOnB, distance);
    if (m_body0Wrap->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      AddBoxCorners(point.m_normalWorldOnB);
    }
  }

 private:
  /// The edge between two triangles of one surface must not stop what slides across it.
  btManifoldPoint WithoutInnerEdges(const btVector3& normal, const btVector3& onB,
                                    btScalar distance) const {
    const btTransform& place = m_body1Wrap->getWorldTransform();
    btManifoldPoint point(btVector3(0, 0, 0), place.invXform(onB), normal, distance);
    point.m_positionWorldOnA = onB + normal * distance;
    point.m_positionWorldOnB = onB;
    const btCollisionObjectWrapper triangle(nullptr, m_body1Wrap->getCollisionShape(),
                                            &second.anchor, place, m_partId1, m_index1);
    btAdjustInternalEdgeContacts(point, &triangle, m_body0Wrap, m_partId1, m_index1);
    return point;
  }

  /// Bullet finds one point per triangle, on which a sliding box would rock.
  void AddBoxCorners(const btVector3& normal) {
    const auto& box = static_cast<const btBoxShape&>(*m_body0Wrap->getCollisionShape());
    const auto& triangle = static_cast<const btTriangleShape&>(*m_body1Wrap->getCollisionShape());
    const btTransform& place = m_body1Wrap->getWorldTransform();
    const std::array corners{place * triangle.m_vertices1[0], place * triangle.m_vertices1[1],
                             place * triangle.m_vertices1[2]};
    const btVector3 face = (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized();
    if (face.dot(normal) < kFaceContactCosine) return;

    for (int i = 0; i < box.getNumVertices(); ++i) {
      btVector3 vertex;
      box.getVertex(i, vertex);
      vertex = m_body0Wrap->getWorldTransform() * vertex;
      const float height = face.dot(vertex - corners[0]);
      if (IsAbove(corners, face, vertex)) {
        btManifoldResult::addContactPoint(face, vertex - face * height, height);
      }
    }
  }

  static bool IsAbove(const std::array<btVector3, 3>& corners, const btVector3& face,
                      const btVector3& point) {
    for (size_t i = 0; i < 3; ++i) {
      const btVector3 edge = corners[(i + 1) % 3] - corners[i];
      if (edge.cross(point - corners[i]).dot(face) < 0) return false;
    }
    return true;
  }

  const Shape& second;
};

/// Whether none of the triangles that Bullet would try against a box can come within its reach,
/// each being outside the box's bounds or apart from it along the triangle's normal or one of the
/// box's axes by more than the reach. Bullet finds nothing then, and changes nothing.
class OutOfReach : public btTriangleCallback {
 public:
  OutOfReach(const btBoxShape& box, const btTransform& boxInMesh, float triangleMargin)
      : center(boxInMesh.getOrigin()),
        axes(boxInMesh.getBasis().transpose()),
        half(box.getHalfExtentsWithMargin()),
        needed(gContactBreakingThreshold + triangleMargin + kReachDoubt) {
    box.getAabb(boxInMesh, low, high);
    low -= btVector3(triangleMargin, triangleMargin, triangleMargin);
    high += btVector3(triangleMargin, triangleMargin, triangleMargin);
  }

  void processTriangle(btVector3* corners, int, int) override {
    if (!isOut || !TestTriangleAgainstAabb2(corners, low, high)) return;
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    const btScalar area = normal.length();
    isOut = (area > 1e-9f && IsApartAlong(corners, normal / area)) ||
            IsApartAlong(corners, axes[0]) || IsApartAlong(corners, axes[1]) ||
            IsApartAlong(corners, axes[2]);
  }

  btVector3 low, high;
  bool isOut = true;

 private:
  /// A little more than the error of Bullet's search for the distance.
  static constexpr float kReachDoubt = 0.01f;

  bool IsApartAlong(const btVector3* corners, const btVector3& axis) const {
    const btScalar reach = std::abs(axis.dot(axes[0])) * half.x() +
                           std::abs(axis.dot(axes[1])) * half.y() +
                           std::abs(axis.dot(axes[2])) * half.z();
    const btScalar middle = axis.dot(center);
    btScalar first = axis.dot(corners[0]), last = first;
    for (int i = 1; i < 3; ++i) {
      first = std::min(first, axis.dot(corners[i]));
      last = std::max(last, axis.dot(corners[i]));
    }
    return first - (middle + reach) > needed || (middle - reach) - last > needed;
  }

  btVector3 center;
  /// The box's axes in the mesh's space, as rows.
  btMatrix3x3 axes;
  btVector3 half;
  btScalar needed;
};

/// A box held clear of a mesh, as a car's body is by its wheels, then skips Bullet's search.
bool IsOutOfReach(const Shape& a, const btTransform& placeA, const Shape& b,
                  const btTransform& placeB) {
  if (a.geometry->getShapeType() != BOX_SHAPE_PROXYTYPE || b.geometry->isConvex()) return false;
  // As Bullet reckons the region of the mesh that it searches. Undoing no turn and no move, as
  // for a mesh that lies in place, gives the very same numbers.
  OutOfReach search(static_cast<const btBoxShape&>(*a.geometry),
                    b.pose == Pose{} ? placeA : placeB.inverse() * placeA, b.geometry->getMargin());
  static_cast<const btConcaveShape&>(*b.geometry)
      .processAllTriangles(&search, search.low, search.high);
  return search.isOut;
}

}  // namespace

void ContactFinder::AlgorithmRelease::operator()(btCollisionAlgorithm* algorithm) const {
  algorithm->~btCollisionAlgorithm();
  dispatcher->freeCollisionAlgorithm(algorithm);
}

ContactFinder::ContactFinder() : configuration(PoolSizes()), dispatcher(&configuration) {
  dispatcher.setDispatcherFlags(0);
}

void ContactFinder::Update(const Shape& a, const Shape& b, Cache& cache) {
  const btTransform placeA = ToBullet(a.pose);
  // A mesh that lies in place turns by none: the very numbers that the quaternion gives.
  const btTransform placeB = b.pose == Pose{} ? btTransform::getIdentity() : ToBullet(b.pose);
  const btCollisionObjectWrapper first(nullptr, a.geometry.get(), ObjectOf(a), placeA, -1, -1);
  const btCollisionObjectWrapper second(nullptr, b.geometry.get(), ObjectOf(b), placeB, -1, -1);
  if (!cache.algorithm) {
    cache.algorithm = {
        dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS),
        {&dispatcher}};
  }
  // With no points to keep or let go, a search that cannot find any is left out.
  if (!cache.HasPoints() && IsOutOfReach(a, placeA, b, placeB)) return;
  PointCollector collector(first, second, b);
  cache.algorithm->processCollision(&first, &second, btDispatcherInfo(), &collector);
  cache.points = collector.getPersistentManifold();
}

}  // namespace engine::physics
