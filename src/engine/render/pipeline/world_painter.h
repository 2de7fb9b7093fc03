#pragma once

#include <list>
#include <memory>

#include "engine/render/pipeline/stage_painter.h"
#include "engine/render/portrait.h"

namespace engine {

/// One camera's part in a frame.
struct Shot {
  View view;
  std::uint32_t layers = ~0u;
  Daylight light;
  /// What the picture is cleared to first; without it, what is there already stays.
  std::optional<Color> background;
  bool hasSky = false;
  /// Where the camera keeps its shadow map between frames; null for a picture without shadows.
  std::unique_ptr<ShadowMap>* shadowMap = nullptr;
};

/// Turns draw lists into pictures. It knows nothing of scene objects.
class WorldPainter {
 public:
  /// Sets what the following shots show.
  void BeginFrame(DrawList list, Quality quality);
  /// Draws the shots over one another into an area of the target, which ends up bound.
  void Draw(std::span<const Shot> shots, const gpu::RenderTarget& target, PixelRect area);
  /// Draws a list of its own on a transparent background, and leaves the bound target as it was.
  void DrawPortrait(const DrawList& subject, const Portrait& portrait,
                    const gpu::RenderTarget& target);

  /// Since the frame began.
  DrawCounts Counts() const { return stagePainter.counts; }

 private:
  /// Where a picture is drawn with several samples a pixel, and where they are averaged.
  struct Antialiasing {
    explicit Antialiasing(PixelSize size);

    gpu::RenderTarget samples;
    gpu::RenderTarget resolved;
  };

  void Draw(const Shot& shot, const gpu::RenderTarget& target, PixelRect area);
  Antialiasing& AntialiasingFor(PixelSize size);

  DrawList list;
  Quality quality = Quality::High;
  StaticGeometry merged;
  std::vector<const MeshItem*> loose;
  StagePainter stagePainter;
  /// The most recently used first.
  std::list<Antialiasing> antialiasing;
};

}  // namespace engine
