/*
 * Builds physics and navigation scenes from boxes, a grid mesh and agents. The helpers build on
 * each other: AddSprungCar extends AddBoxBody, which extends AddBox, and AddLot is made of boxes
 * too. Once placed, a SprungCar drives itself from its physics step.
 */
#include "support/physics_scenes.h"

#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_data.h"

namespace test {

using engine::BoxCollider;
using engine::ForceMode;
using engine::NavMeshAgent;
using engine::Ref;
using engine::RigidBody;
using engine::SceneObject;
using engine::Vec3;

void SprungCar::OnPhysicsStep() {
  constexpr float kTravel = 0.6f;
  const Ref<RigidBody> body = GetComponent<RigidBody>();
  // On the 2 by 4 box of AddSprungCar the rays start at x ±0.9 and z ±1.8, just inside the
  // corners.
  for (const Vec3 mount : {Vec3(-1, 0, -2), Vec3(1, 0, -2), Vec3(-1, 0, 2), Vec3(1, 0, 2)}) {
    const Vec3 origin = Object().PointToWorld(mount * 0.9f);
    const auto hit = engine::physics::Raycast(origin, -Object().Up(), kTravel);
    if (!hit) continue;
    // A hit at 0.3 of the 0.6 travel gives 15 * 0.5 = 7.5. Subtracting the mount's upward speed
    // damps the bounce.
    const float lift = 15 * (1 - hit->distance / kTravel) - body->PointVelocity(origin).y;
    body->AddForceAtPosition(hit->normal * lift, origin, ForceMode::Acceleration);
  }
  // Adds only the missing speed along world z: at 8 with a target of 10 it adds 2.
  body->AddForce({0, 0, speed - body->Velocity().z}, ForceMode::VelocityChange);
}

Ref<BoxCollider> AddBox(Vec3 position, Vec3 size) {
  const Ref<SceneObject> object = SceneObject::Create("Box");
  object->SetPosition(position);
  return object->AddComponent<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
}

Ref<RigidBody> AddBoxBody(Vec3 position, Vec3 size) {
  return AddBox(position, size)->Object().AddComponent<RigidBody>();
}

Ref<RigidBody> AddSprungCar(Vec3 position, float speed) {
  const Ref<RigidBody> body = AddBoxBody(position, {2, 0.6f, 4});
  body->mass = 1000;
  body->Object().AddComponent<SprungCar>()->speed = speed;
  return body;
}

void AddMeshGround() {
  constexpr std::uint32_t kCells = 100;
  const auto mesh = std::make_shared<engine::MeshData>();
  for (std::uint32_t z = 0; z <= kCells; ++z) {
    for (std::uint32_t x = 0; x <= kCells; ++x) {
      mesh->vertices.push_back({Vec3(x, 0, z * 4) - Vec3(50, 0, 200)});
      // The last column and row only close the cells before them: 101 by 101 vertices make 100 by
      // 100 cells.
      if (x == kCells || z == kCells) continue;
      const std::uint32_t near = z * (kCells + 1) + x;
      const std::uint32_t far = near + kCells + 1;
      // Two triangles share the edge from far to near + 1; the first cell uses vertices 0, 101, 1
      // and 1, 101, 102.
      mesh->indices.insert(mesh->indices.end(), {near, far, near + 1, near + 1, far, far + 1});
    }
  }
  SceneObject::Create("Ground")->AddComponent<engine::MeshCollider>()->SetMesh(mesh);
}

void AddLot() {
  // Centred at -0.5 and 1 thick, the slab has its top at height 0, where the buildings stand.
  AddBox({0, -0.5f, 0}, {80, 1, 80})->Object().AddComponent<engine::NavMeshSurface>();
  for (const int x : {-16, 0, 16}) {
    for (const int z : {-16, 0, 16}) AddBox(Vec3(x, 2, z), {8, 4, 8});
  }
}

Ref<NavMeshAgent> AddAgent(Vec3 position) {
  const Ref<SceneObject> object = SceneObject::Create("Agent");
  object->SetPosition(position);
  return object->AddComponent<NavMeshAgent>();
}

std::vector<Ref<NavMeshAgent>> AddRingOfAgents() {
  std::vector<Ref<NavMeshAgent>> agents;
  for (int i = 0; i < 100; ++i) {
    // A radius of 35 clears the buildings' outer corners, about 28.3 from the centre, and stays on
    // the lot, which reaches 40.
    agents.push_back(AddAgent(engine::AngleAxis(3.6f * i, engine::kUp) * Vec3(0, 0, 35)));
  }
  return agents;
}

}  // namespace test
