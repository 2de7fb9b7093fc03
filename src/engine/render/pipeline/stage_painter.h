#pragma once

#include <span>

#include "engine/render/draw_counts.h"
#include "engine/render/gpu/state.h"
#include "engine/render/pipeline/mesh_batches.h"
#include "engine/render/pipeline/mesh_shader.h"
#include "engine/render/pipeline/sky_painter.h"
#include "engine/render/soft_batch.h"

namespace engine {

/// Draws what a camera sees into the bound target.
class StagePainter {
 public:
  struct Options {
    /// Null for no shadow map; otherwise already updated for this stage.
    const ShadowMap* shadowMap = nullptr;
    bool hasBlobShadows = false;
    bool hasSky = false;
  };

  void Draw(const Stage& stage, const Options& options);

  DrawCounts counts;

 private:
  void DrawSolids(std::span<const MeshItem* const> items);
  void DrawMerged(const Stage& stage);
  void DrawSeenPieces(const View& view, const StaticGeometry::Chunk& chunk);
  void DrawSilhouettes(std::span<const MeshItem* const> items);
  void DrawBlended(const Stage& stage, std::span<const MeshItem* const> items);
  void DrawTransparent(const MeshItem& item);
  void DrawBatch(const MeshBatch& batch, gpu::State state);

  MeshShader meshShader;
  SkyPainter sky;
  SoftBatch softBatch;
};

}  // namespace engine
