/*
 * Times three workloads: frames of sprung cars driving on mesh ground, frames of navigating
 * agents, and the bake of a navigation mesh. The two frame benchmarks build and settle their scene
 * before the measured loop, while the bake sets up a new world in every iteration, so its figure
 * includes that setup.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh_surface.h"
#include "support/physics_scenes.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// A whole frame with one step: 32 wheel rays, the simulation, and the transforms.
void StepOfEightCars(benchmark::State& state) {
  test::TestWorld world;
  test::AddMeshGround();
  // Rows of 25 boxes, beside the cars' lanes: box 26 stands at x 21, z -198. An argument of 0 adds
  // none.
  for (int i = 0; i < state.range(); ++i)
    test::AddBox(Vec3(20 + i % 25, 0.25f, i / 25 * 2 - 200), Vec3(0.5f));
  std::vector<Ref<RigidBody>> cars;
  for (int i = 0; i < 8; ++i) cars.push_back(test::AddSprungCar(Vec3(i * 4 - 16, 0.5f, -190), 30));
  world.RunFor(1);

  for (auto _ : state) {
    World::Current().RunFrame(Time::kPhysicsStep);
    for (const Ref<RigidBody>& car : cars) {
      // Sends a car back 380 units before it leaves the ground ahead, so it can drive for any
      // number of iterations.
      if (car->Position().z > 190) car->SetPosition(car->Position() - kForward * 380.0f);
    }
  }
}
BENCHMARK(StepOfEightCars)->Name("physics_step_8_cars")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepOfEightCars)
    ->Name("physics_step_8_cars_5000_props")
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

void FrameOf100Agents(benchmark::State& state) {
  test::TestWorld world;
  test::AddLot();
  const std::vector<Ref<NavMeshAgent>> agents = test::AddRingOfAgents();
  world.RunFrames();
  for (auto _ : state) {
    for (const Ref<NavMeshAgent>& agent : agents) {
      // Near its goal, an agent heads for the point mirrored through the origin, so the agents
      // keep moving.
      if (agent->RemainingDistance() < 0.5f) agent->SetDestination(-agent->NextPosition());
    }
    world.RunFrames();
  }
}
BENCHMARK(FrameOf100Agents)->Name("frame_100_agents")->Unit(benchmark::kMicrosecond);

void BakeLot(benchmark::State& state) {
  for (auto _ : state) {
    test::TestWorld world;
    test::AddLot();
    FindComponent<NavMeshSurface>()->Mesh();
  }
}
BENCHMARK(BakeLot)->Name("bake_80m_lot")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
