#pragma once

#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/intersection.h"

struct btDbvtNode;

namespace engine {
class Collider;
}

namespace engine::physics {

class Body;

/// The simulation's side of a collider. `Simulation` changes it; others only read.
struct Shape {
  struct Traits {
    int layer = 0;
    bool isTrigger = false;
    /// Off: no contacts, triggers or query hits.
    bool isDetected = false;
    float friction = 0;
    float bounciness = 0;

    bool operator==(const Traits&) const = default;
  };

  Placed Here() const { return {*geometry, pose}; }

  Collider* collider = nullptr;
  /// Rises with creation. Everything is ordered by it, never by address, so that runs repeat.
  std::uint32_t id = 0;
  Traits traits;
  Geometry geometry;
  Body* body = nullptr;
  Pose poseInBody;
  Pose pose;
  Bounds bounds;

  /// How far it went since triggers were last tested; zero after a teleport.
  Vec3 travel{0};
  /// Scenery is what has no body and has never moved. It ignores other scenery.
  bool isScenery = true;
  bool hasStepped = false;
  bool awaitsPairing = false;
  std::uint64_t lastChangeStep = 0;

  /// What Bullet's contacts refer to while there is no body.
  btCollisionObject anchor;
  btDbvtNode* leaf = nullptr;
  bool isLeafOfScenery = false;
  bool isLeafOfTrigger = false;
};

}  // namespace engine::physics
