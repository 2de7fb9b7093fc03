/*
 * Times four kinds of work: a frame of keyframed walkers, a frame of tweened boxes, one projection
 * onto a spline and one rendering of a song's score. Each benchmark builds its world or data
 * before its loop, so the figure holds the loop's body alone.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "support/test_world.h"

namespace engine {
namespace {

// The repeated child takes its index into its name, which gives Limb0 to Limb4, the names that the
// tracks target. A limb added by raising the count has no track to move it. Each track ends on the
// value it began with, so the loop closes at 0.8 without a jump.
constexpr const char* kWalker = R"({
  "animator": {"animations": {"states": [{"name": "Walk", "loop": true, "tracks": [
    {"target": "Limb0", "property": "rotation", "keys": [[0, [30, 0, 0]], [0.4, 0], [0.8, [30, 0, 0]]]},
    {"target": "Limb1", "property": "rotation", "keys": [[0, 0], [0.4, [30, 0, 0]], [0.8, 0]]},
    {"target": "Limb2", "property": "rotation", "keys": [[0, [40, 0, 0]], [0.4, 0], [0.8, [40, 0, 0]]]},
    {"target": "Limb3", "property": "rotation", "keys": [[0, 0], [0.4, [40, 0, 0]], [0.8, 0]]},
    {"target": "Limb4", "property": "position", "keys": [[0, 0], [0.4, [0, 0.1, 0]], [0.8, 0]]}]}]}},
  "children": [{"name": "Limb${index}", "repeat": {"count": 5}}]})";

void FrameOf100Walkers(benchmark::State& state) {
  test::TestWorld world;
  const Ref<SceneObject> walker = world.Spawn(kWalker);
  // Starts at 1 because the spawned walker is itself the first of the 100.
  for (int i = 1; i < 100; ++i) Instantiate(walker);
  for (auto _ : state) world.RunFrames();
}
BENCHMARK(FrameOf100Walkers)->Name("frame_100_walkers")->Unit(benchmark::kMicrosecond);

void FrameOf1000Tweens(benchmark::State& state) {
  test::TestWorld world;
  for (int i = 0; i < 1000; ++i) tween::MoveLocal(SceneObject::Create("Box"), kUp, 1).Yoyo();
  for (auto _ : state) world.RunFrames();
}
BENCHMARK(FrameOf1000Tweens)->Name("frame_1000_tweens")->Unit(benchmark::kMicrosecond);

void ProjectOntoRoad(benchmark::State& state) {
  std::vector<Vec3> points;
  for (float degrees = 0; degrees < 360; degrees += 10) {
    // Every 10 degrees gives 36 points on a circle of radius 320, about 2011 round: the 2 km of
    // the benchmark's name.
    points.push_back(AngleAxis(degrees, kUp) * kForward * 320.0f);
  }
  const SplinePath road(points, true);
  for (size_t i = 0; auto _ : state) {
    // The index wraps at 36, so the queries go round the whole road, each a little off a control
    // point.
    benchmark::DoNotOptimize(road.Project(points[i++ % points.size()] + Vec3(3, 1, 2)));
  }
}
BENCHMARK(ProjectOntoRoad)->Name("project_onto_2km_spline")->Unit(benchmark::kMicrosecond);

void SynthesiseSong(benchmark::State& state) {
  test::TestWorld world;
  const Ref<Sound> song = LoadAsset<Sound>("music/city_morning");
  for (auto _ : state) benchmark::DoNotOptimize(song->GetScore().Render());
}
BENCHMARK(SynthesiseSong)->Name("synthesise_city_music")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
