#pragma once

#include <span>
#include <unordered_map>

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
  const std::vector<StaticGeometry::Piece>& PiecesToDraw(const View& view,
                                                         const StaticGeometry::Chunk& chunk);
  void DrawSilhouettes(std::span<const MeshItem* const> items);
  void DrawBlended(const Stage& stage, std::span<const MeshItem* const> items);
  void DrawTransparent(const MeshItem& item);
  void DrawBatch(const MeshBatch& batch, gpu::State state);

  /// For an orthographic view, a chunk's pieces with only the triangles that face it: those that
  /// face away would be set up only to be culled. They follow the chunk's own indices.
  struct FacingPieces {
    Vec3 forward;
    std::vector<StaticGeometry::Piece> pieces;
  };
  std::unordered_map<const GpuMesh*, FacingPieces> facing;
  /// Of the merged patches that `facing` was made for.
  int facingVersion = -1;

  MeshShader meshShader;
  SkyPainter sky;
  SoftBatch softBatch;
};

}  // namespace engine
