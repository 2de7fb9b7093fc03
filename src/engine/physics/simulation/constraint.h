#pragma once

#include <array>
#include <span>
#include <variant>

#include "engine/physics/simulation/pose.h"

struct btSolverBody;

namespace engine::physics {

class Body;

/// The simulation's side of a joint. Bullet's constraints cannot scale a body's mass for one
/// joint alone, so these are solved here, inside the iterations of Bullet's contact solver.
class Constraint {
 public:
  /// Keeps the anchors within `length` of each other: rigidly, or by a spring when it has one.
  struct Tether {
    float length;
    float spring;
    float damper;
  };
  /// Leaves one turn free, about `axis` of the first body. The motor's speed is in radians.
  struct Hinge {
    Vec3 axis;
    float motorSpeed;
    float motorForce;
  };
  struct Weld {};
  using Kind = std::variant<Weld, Tether, Hinge>;

  struct End {
    /// None ties the other end to the world.
    Body* body = nullptr;
    /// From the body's origin, in metres.
    Vec3 anchor{0};
    /// Multiplies the inverse of the mass and inertia that this joint feels.
    float massScale = 1;
  };

  bool Joins(const Body* a, const Body* b) const;
  void Prepare(float dt);
  /// One iteration. Returns the largest squared change of speed that it made.
  float Solve(btSolverBody& solverA, btSolverBody& solverB);

  End a;
  End b;
  Kind kind;
  /// The first body's rotation in the space of the second, when the joint was made.
  Quat restRotation{1, 0, 0, 0};
  bool bodiesCollide = false;

 private:
  /// Motion of both bodies: a direction to measure their speed along, or their answer to a push.
  struct Twist {
    Vec3 linearA{0}, angularA{0}, linearB{0}, angularB{0};

    float Dot(const Twist& other) const;
    void Add(const Twist& other, float factor);
  };

  /// One direction in which the bodies' relative speed is to become `speed`.
  struct Row {
    Twist direction;
    float speed = 0;
    float minImpulse = -kInfinity;
    float maxImpulse = kInfinity;
    float softness = 0;
    Twist response;
    float impulse = 0;
  };

  void AddRows(const Weld&, float dt);
  void AddRows(const Tether& tether, float dt);
  void AddRows(const Hinge& hinge, float dt);
  void PinAnchors(float dt);
  void AddRow(Row row);
  Vec3 AnchorGap() const;
  Twist Along(Vec3 direction) const;
  Twist ResponseTo(const Twist& push) const;
  std::span<Row> Rows() { return {rows.data(), rowCount}; }

  std::array<Row, 6> rows;
  size_t rowCount = 0;
};

}  // namespace engine::physics
