#pragma once

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

namespace engine::physics {

struct Shape;

/// Finds the contact points of two solid shapes with Bullet's collision algorithms. It works
/// shape by shape rather than body by body, so each collider keeps its own layer and friction.
class ContactFinder {
 public:
  struct AlgorithmRelease {
    btDispatcher* dispatcher;
    void operator()(btCollisionAlgorithm* algorithm) const;
  };

  /// What is remembered about two shapes from step to step.
  struct Cache {
    std::unique_ptr<btCollisionAlgorithm, AlgorithmRelease> algorithm;
    /// Belongs to the algorithm. Its normals point from the second shape to the first.
    btPersistentManifold* points = nullptr;

    bool HasPoints() const { return points && points->getNumContacts() > 0; }
  };

  ContactFinder();

  /// Only `b` may be a triangle mesh.
  void Update(const Shape& a, const Shape& b, Cache& cache);

 private:
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
};

}  // namespace engine::physics
