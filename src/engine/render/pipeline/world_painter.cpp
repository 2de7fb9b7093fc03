/*
 * Draws a frame's shots, and portraits apart from them, through one shared StagePainter.
 * BeginFrame stores the draw list and splits its meshes into merged and loose; the shots that
 * follow read both, so it has to come before them. At Ultra quality shots go to multisampled
 * buffers first and are then averaged and copied to the target, while portraits take multisampled
 * buffers at every quality.
 */
#include "engine/render/pipeline/world_painter.h"

namespace engine {
namespace {

constexpr size_t kAntialiasedSizesKept = 6;
/// Over the viewer's left shoulder.
constexpr float kPortraitSunBearing = 220;
constexpr float kPortraitSunElevation = 45;

}  // namespace

WorldPainter::Antialiasing::Antialiasing(PixelSize size)
    : samples(size, gpu::RenderTarget::Kind::Antialiased),
      resolved(size, gpu::RenderTarget::Kind::Color) {}

void WorldPainter::BeginFrame(DrawList newList, Quality newQuality) {
  list = std::move(newList);
  quality = newQuality;
  // The pointers in `loose` lead into `list.meshes`, so the list is stored first and must stay
  // unaltered until the next frame.
  loose = merged.Update(list.meshes);
  stagePainter.counts = {};
}

void WorldPainter::Draw(std::span<const Shot> shots, const gpu::RenderTarget& target,
                        PixelRect area) {
  if (quality != Quality::Ultra) {
    for (const Shot& shot : shots) Draw(shot, target, area);
    return;
  }
  const Antialiasing& buffers = AntialiasingFor(area.Size());
  for (const Shot& shot : shots) Draw(shot, buffers.samples, buffers.samples.Area());
  // Both buffers have the size of `area`, so the first copy only averages the samples; the second
  // puts the result at its place in the target.
  buffers.samples.CopyTo(buffers.resolved, buffers.resolved.Area());
  buffers.resolved.CopyTo(target, area);
}

void WorldPainter::DrawPortrait(const DrawList& subject, const Portrait& portrait,
                                const gpu::RenderTarget& target) {
  const gpu::TargetScope scope;
  const Vec2 size = target.Size();
  const View view = portrait.Frame(subject.meshes, size.x / size.y);
  // The yaw turns the viewer and not the model, so the sun turns along to stay over the same
  // shoulder: at yaw 215 its bearing is 220 - 215 = 5.
  const Daylight light{.sunElevation = kPortraitSunElevation,
                       .sunBearing = kPortraitSunBearing - portrait.yaw,
                       .fogDensity = 0};
  const StaticGeometry nothingMerged;
  Stage stage{view, ~0u, light, quality, subject, nothingMerged};
  for (const MeshItem& item : subject.meshes) stage.loose.push_back(&item);

  const gpu::RenderTarget& samples = AntialiasingFor(target.Size()).samples;
  samples.Bind();
  gpu::ClearColor(kClear);
  gpu::ClearDepth();
  stagePainter.Draw(stage, {});
  samples.CopyTo(target, target.Area());
}

void WorldPainter::Draw(const Shot& shot, const gpu::RenderTarget& target, PixelRect area) {
  Stage stage{shot.view, shot.layers, shot.light, quality, list, merged};
  for (const MeshItem* item : loose) {
    if (HasLayer(shot.layers, item->layer)) stage.loose.push_back(item);
  }

  StagePainter::Options options{.hasSky = shot.hasSky};
  if (shot.shadowMap && quality == Quality::Low) {
    // Low quality gives up the camera's map; when the quality rises again, the branch below makes
    // a new one.
    shot.shadowMap->reset();
    options.hasBlobShadows = true;
  } else if (shot.shadowMap) {
    std::unique_ptr<ShadowMap>& map = *shot.shadowMap;
    if (!map) map = std::make_unique<ShadowMap>();
    if (map->Update(stage)) ++stagePainter.counts.shadowRedraws;
    options.shadowMap = map.get();
  }

  target.Bind(area);
  // Clearing heeds the clip but not the viewport, so without this a shot for part of the target
  // would wipe the rest. Depth is cleared for each shot, which lets a later one cover an earlier
  // one whatever their distances.
  if (area != target.Area()) gpu::SetClip(area);
  if (shot.background) gpu::ClearColor(*shot.background);
  gpu::ClearDepth();
  stagePainter.Draw(stage, options);
  gpu::SetClip({});
}

WorldPainter::Antialiasing& WorldPainter::AntialiasingFor(PixelSize size) {
  const auto kept = std::ranges::find(antialiasing, size,
                                      [](const Antialiasing& each) { return each.samples.Size(); });
  if (kept != antialiasing.end()) {
    // Splicing moves the entry to the front without remaking its targets, so the back is the one
    // unused for longest. With six sizes kept, a seventh drops that one, and references to it end
    // there.
    antialiasing.splice(antialiasing.begin(), antialiasing, kept);
  } else {
    if (antialiasing.size() == kAntialiasedSizesKept) antialiasing.pop_back();
    antialiasing.emplace_front(size);
  }
  return antialiasing.front();
}

}  // namespace engine
