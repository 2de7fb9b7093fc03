/*
 * Solves one step's contacts and joints together in Bullet's sequential impulse solver. Solve
 * prepares the joints, keeps them in a member and calls solveGroup, which calls back into
 * solveSingleIteration for each iteration. There the joints go first, working on the same solver
 * bodies as the contacts, and the simulated bodies take their results once all iterations are
 * done.
 */
#include "engine/physics/simulation/solver.h"

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/constraint.h"

namespace engine::physics {

Solver::Solver() {
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  settings.m_erp2 = kPushOutShare;
  // Only the overlap beyond this depth is pushed out: of 0.013, 0.010 counts and one step undoes
  // 0.005.
  settings.m_linearSlop = kRestingDepth;
  settings.m_leastSquaresResidualThreshold = 1e-10f;
  settings.m_restitutionVelocityThreshold = 1;
  // Overlaps are undone by moving the bodies, never by speeding them up.
  settings.m_splitImpulsePenetrationThreshold = 0;
  // Without a rigid body it has no inverse mass, so impulses leave it at rest.
  initSolverBody(&ground, nullptr, 0);
}

void Solver::Solve(std::span<Body* const> bodies, std::span<btPersistentManifold*> contacts,
                   std::span<Constraint* const> constraints, float dt) {
  if (contacts.empty() && constraints.empty()) return;
  settings.m_timeStep = dt;
  joints = constraints;
  for (Constraint* joint : joints) joint->Prepare(dt);
  objects.clear();
  for (Body* body : bodies) {
    // A jointed body that is not simulated goes in too, lest its joints take it for the ground.
    if (body->IsSimulated() || body->jointCount > 0) objects.push_back(&body->solverBody);
  }

  solveGroup(objects.data(), static_cast<int>(objects.size()), contacts.data(),
             static_cast<int>(contacts.size()), nullptr, 0, settings, nullptr, nullptr);

  for (Body* body : bodies) {
    if (body->IsSimulated()) body->TakeSolution();
  }
}

btScalar Solver::solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                      btPersistentManifold** contacts, int contactCount,
                                      btTypedConstraint** constraints, int constraintCount,
                                      const btContactSolverInfo& info, btIDebugDraw* drawer) {
  // Bullet stops iterating early once the residual is small enough, so the joints' share must
  // count in it.
  float residual = 0;
  for (Constraint* joint : joints) {
    residual =
        std::max(residual, joint->Solve(SolverBodyOf(joint->a.body), SolverBodyOf(joint->b.body)));
  }
  // Contacts have the last word, so that no joint pulls a body through the ground.
  return std::max(residual, btSequentialImpulseConstraintSolver::solveSingleIteration(
                                iteration, bodies, bodyCount, contacts, contactCount, constraints,
                                constraintCount, info, drawer));
}

// Valid only while solveGroup runs, which fills the pool and hands out the indices.
btSolverBody& Solver::SolverBodyOf(Body* body) {
  const int index = body ? body->solverBody.getCompanionId() : -1;
  return index < 0 ? ground : m_tmpSolverBodyPool[index];
}

}  // namespace engine::physics
