#pragma once

#include <span>
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine::physics {

class Body;
class Constraint;

/// Bullet's contact solver, with our joints taking part in each of its iterations.
class Solver : private btSequentialImpulseConstraintSolver {
 public:
  /// The share of an overlap that one step pushes out.
  static constexpr float kPushOutShare = 0.5f;
  /// Resting shapes sink in this far, so that their contact does not come and go.
  static constexpr float kRestingDepth = 0.003f;

  Solver();

  /// Gives the simulated ones of `bodies` the velocities that the contacts and joints allow.
  void Solve(std::span<Body* const> bodies, std::span<btPersistentManifold*> contacts,
             std::span<Constraint* const> constraints, float dt);

 private:
  btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                btPersistentManifold** contacts, int contactCount,
                                btTypedConstraint** constraints, int constraintCount,
                                const btContactSolverInfo& info, btIDebugDraw* drawer) override;
  btSolverBody& SolverBodyOf(Body* body);

  btContactSolverInfo settings;
  std::vector<btCollisionObject*> objects;
  std::span<Constraint* const> joints;
  btSolverBody ground{};
};

}  // namespace engine::physics
