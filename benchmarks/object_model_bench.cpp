/*
 * Measures the object model: the time of a frame of 5000 objects, the heap allocations of such
 * frames, and the time to instantiate a template. The worlds register their component types before
 * they read the JSON that names them.
 */
#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"
#include "support/test_world.h"

namespace engine {
namespace {

class Prop : public Component {
 public:
  static void Describe(Schema<Prop>& schema) {
    schema.Field("speed", &Prop::speed);
    schema.Field("label", &Prop::label);
    schema.Field("anchor", &Prop::anchor);
  }

  float speed = 1;
  std::string label;
  Ref<SceneObject> anchor;
};

class Mover : public Prop {
 public:
  void OnUpdate() override {
    Object().SetPosition(Object().Position() + kUp * speed * Time::Delta());
  }
};

// 500 parents with 9 children each make the 5000 objects, of which only the parents have an update
// that moves them. The two frames run here keep first-frame work out of the measurements.
struct CrowdedWorld : test::TestWorld {
  CrowdedWorld() {
    AddTypes<Prop, Mover>();
    Spawn(R"({"children": [{"repeat": {"count": 500}, "components": [{"type": "Mover"}],
      "children": [{"repeat": {"count": 9}, "components": [{"type": "Prop"}]}]}]})");
    RunFrames(2);
  }
};

void FrameOf5000Objects(benchmark::State& state) {
  CrowdedWorld world;
  for (auto _ : state) world.RunFrames();
}
BENCHMARK(FrameOf5000Objects)->Name("frame_5000_objects")->Unit(benchmark::kMillisecond);

void IdleFrameAllocations(benchmark::State& state) {
  CrowdedWorld world;
  std::int64_t allocations = 0;
  for (auto _ : state) allocations += test::CountAllocations([&] { world.RunFrames(); });
  // A total over the 600 iterations, not a mean: one allocation in each frame would show as 600.
  state.counters["idle_frame_allocations count"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrameAllocations)->Iterations(600);

void InstantiateTemplate(benchmark::State& state) {
  test::TestWorld world;
  world.AddTypes<Prop>();
  // The root, 7 children and 6 under each of those make 1 + 7 + 42 = 50 objects.
  world.AddFile("templates/fifty", R"({"children": [{"repeat": {"count": 7}, "children": [
    {"repeat": {"count": 6}, "components": [{"type": "Prop", "label": "Crate", "anchor": ".."}]}],
    "components": [{"type": "Prop"}]}], "components": [{"type": "Prop"}]})");
  const Template<> original = LoadTemplate("fifty");
  for (auto _ : state) {
    const Ref<SceneObject> copy = Instantiate(original);
    // Removing the copy is not timed, but must happen each time, or copies would pile up in the
    // world.
    state.PauseTiming();
    copy->Destroy();
    world.RunFrames();
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiateTemplate)->Name("instantiate_50_objects")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
