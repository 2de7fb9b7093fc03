/*
 * Draws the gallery scene at several quality levels and from two viewpoints, and reports the
 * elapsed time, processor time and triangles of a frame. GALLERY_BENCHMARK registers one variant
 * of GalleryFrames, which loads the scene, warms it up, takes a snapshot and only then starts its
 * clocks.
 */
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/gpu/context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/snapshot.h"
#include "support/test_world.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 30;
// Shared by the macro's iteration count and the divisors in GalleryFrames; the means are right
// only while both use it.
constexpr int kMeasuredFrames = 300;

enum class Viewpoint { Above, BehindACar };

void PutCameraBehindACar() {
  Camera& camera = *Camera::Main();
  // Assigns only the Lens part of the camera, which returns to its defaults while the rest of the
  // camera stays as it was.
  static_cast<Lens&>(camera) = {};
  // The parent comes first, since the position and angles that follow are relative to the car.
  camera.Object().SetParent(FindObject("Stinger"));
  camera.Object().SetLocalPosition({0, 4.5f, -10});
  camera.Object().SetLocalEuler({14, 0, 0});
}

/// Whole frames at 720x1280, each drawn to its end before the next begins. The processor time is
/// that of all threads, the software renderer's included.
void GalleryFrames(benchmark::State& state, const std::string& name, Quality quality,
                   Viewpoint viewpoint) {
  test::TestWorld world;
  Scenes::LoadNow("gallery");
  Graphics::Get().quality = quality;
  if (viewpoint == Viewpoint::BehindACar) PutCameraBehindACar();
  const gpu::RenderTarget target(Screen::Get().WindowSize());
  const auto drawFrame = [&] {
    world.RunFrames();
    Graphics::Get().DrawFrame(target);
    gpu::Finish();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame();
  // Taken before the clocks start, so its cost stays out of both times.
  test::Snapshot(name);

  const Clock::time_point start = Clock::now();
  const std::clock_t processorStart = std::clock();
  for (auto _ : state) drawFrame();
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  const double processorTime = 1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC;
  state.counters[name + "_frame ms"] = elapsed.count() / kMeasuredFrames;
  state.counters[name + "_processor cpu-ms"] = processorTime / kMeasuredFrames;
  // The count after the last frame, not a mean or a maximum.
  state.counters[name + "_drawn triangles"] = Graphics::Get().Counts().triangles;
}

// The name serves twice: as a token in the benchmark's name and, through #name, as the prefix of
// its counters and the snapshot's name.
#define GALLERY_BENCHMARK(name, ...) \
  BENCHMARK_CAPTURE(GalleryFrames, name, #name, __VA_ARGS__)->Iterations(kMeasuredFrames)

GALLERY_BENCHMARK(gallery_quality_0, Quality::Low, Viewpoint::Above);
GALLERY_BENCHMARK(gallery_quality_1, Quality::High, Viewpoint::Above);
GALLERY_BENCHMARK(gallery_quality_2, Quality::Ultra, Viewpoint::Above);
GALLERY_BENCHMARK(gallery_chase_quality_1, Quality::High, Viewpoint::BehindACar);

}  // namespace
}  // namespace engine
