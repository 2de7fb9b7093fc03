#pragma once

#include <vector>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"

/// Small scenes shared by the tests and the benchmarks of physics and navigation.
namespace test {

/// Holds its body up on four ray springs and keeps it rolling forward.
class SprungCar : public engine::Component {
 public:
  void OnPhysicsStep() override;

  float speed = 0;
};

engine::Ref<engine::BoxCollider> AddBox(engine::Vec3 position, engine::Vec3 size);
engine::Ref<engine::RigidBody> AddBoxBody(engine::Vec3 position,
                                          engine::Vec3 size = engine::Vec3(1));
engine::Ref<engine::RigidBody> AddSprungCar(engine::Vec3 position, float speed);

/// A flat mesh of 20,000 triangles at height 0, 100 m wide and 400 m long around the origin.
void AddMeshGround();

/// An 80 m lot with a navigation mesh and nine buildings, 8 m wide and 16 m apart.
void AddLot();
engine::Ref<engine::NavMeshAgent> AddAgent(engine::Vec3 position);
/// A hundred agents in a ring around the lot's buildings.
std::vector<engine::Ref<engine::NavMeshAgent>> AddRingOfAgents();

}  // namespace test
