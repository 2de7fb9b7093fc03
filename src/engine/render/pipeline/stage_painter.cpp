/*
 * Draws one camera's stage in an order that the depth buffer depends on: merged patches, loose
 * solids, silhouettes with their meshes, sky, blob shadows and at last whatever blends. Loose
 * meshes are culled and sorted into kinds once, then drawn in batches, while merged chunks are
 * culled whole and then piece by piece. For orthographic views, triangles that face away are left
 * out beforehand, and that choice is kept between frames until the view turns or the merged
 * geometry changes.
 */
#include "engine/render/pipeline/stage_painter.h"

#include <tuple>

#include "engine/render/gpu/context.h"
#include "engine/render/pipeline/blob_shadows.h"

namespace engine {
namespace {

/// The cosine between a triangle's face and the view below which it counts as facing the view.
constexpr float kEdgeOn = 0.01f;

constexpr gpu::State kSolid{
    .depthTest = gpu::DepthTest::InFront, .writesDepth = true, .cull = gpu::Cull::Back};

struct VisibleMeshes {
  std::vector<const MeshItem*> solid;
  std::vector<const MeshItem*> withSilhouette;
  std::vector<const MeshItem*> blended;
};

// The lists point at the items of the stage's draw list, so they may not outlive it. Custom items
// are not among them: DrawBlended culls those itself.
VisibleMeshes FindVisible(const Stage& stage) {
  VisibleMeshes visible;
  for (const MeshItem* item : stage.loose) {
    if (!stage.view.Sees(item->bounds)) continue;
    if (item->shading.blending != Blending::Opaque) {
      visible.blended.push_back(item);
    } else {
      (item->shading.silhouette ? visible.withSilhouette : visible.solid).push_back(item);
    }
  }
  return visible;
}

}  // namespace

void StagePainter::Draw(const Stage& stage, const Options& options) {
  const VisibleMeshes visible = FindVisible(stage);
  meshShader.Begin(stage, options.shadowMap);
  // The static patches hold most of a frame's pixels: they are handed over first, so that a
  // software renderer fills them while the rest is put together.
  DrawMerged(stage);
  gpu::Flush();
  DrawSolids(visible.solid);
  // Silhouettes show where a mesh lies behind what is already drawn. They come after the other
  // solids, which can hide it, but before the mesh itself, whose own front would otherwise count
  // as hiding its far parts.
  DrawSilhouettes(visible.withSilhouette);
  DrawSolids(visible.withSilhouette);
  if (options.hasSky) sky.Draw(stage.view, stage.light);
  if (options.hasBlobShadows) DrawBlobShadows(stage, softBatch);
  DrawBlended(stage, visible.blended);
}

void StagePainter::DrawSolids(std::span<const MeshItem* const> items) {
  for (const MeshBatch& batch : GroupIntoBatches(items)) {
    meshShader.UseFor(*batch.first);
    DrawBatch(batch, kSolid);
  }
}

void StagePainter::DrawMerged(const Stage& stage) {
  using KeyedChunk = std::pair<const StaticGeometry::ChunkKey, StaticGeometry::Chunk>;
  std::vector<const KeyedChunk*> visible;
  for (const KeyedChunk& keyed : stage.merged.Chunks()) {
    const auto& [key, chunk] = keyed;
    if (HasLayer(stage.layers, key.layer) && stage.view.Sees(chunk.bounds)) {
      visible.push_back(&keyed);
    }
  }
  // Near things first and the wide ground last, so that little is shaded and then covered.
  std::ranges::stable_sort(visible, {}, [&](const KeyedChunk* keyed) {
    const auto& [key, chunk] = *keyed;
    // False sorts before true, so oversized patches come last, those with the higher underside
    // first: undersides at 3 and 0 give -3 and 0. The others go by depth.
    return std::tuple(key.isOversized, key.isOversized ? -chunk.bounds.min.y
                                                       : stage.view.DepthOf(chunk.bounds.Center()));
  });

  // The cache is keyed by mesh address, and a rebuild replaces meshes. Entries have to go before
  // any lookup, or a new mesh at an old address would be given another's pieces.
  if (std::exchange(facingVersion, stage.merged.Version()) != stage.merged.Version()) {
    facing.clear();
  }
  gpu::Apply(kSolid);
  for (const KeyedChunk* keyed : visible) {
    const auto& [key, chunk] = *keyed;
    meshShader.UseFor(key);
    DrawSeenPieces(stage.view, chunk);
  }
}

void StagePainter::DrawSeenPieces(const View& view, const StaticGeometry::Chunk& chunk) {
  // Neighbours that are both seen are drawn by one call.
  const auto draw = [&](std::uint32_t first, std::uint32_t end) {
    if (first == end) return;
    chunk.mesh->DrawInPlace(first, end - first);
    ++counts.calls;
    counts.triangles += (end - first) / 3;
  };
  // With pieces at indices 0 to 30, 30 to 90 and 120 to 150 seen, the gap at 90 ends the first
  // run: one call draws 0 to 90, the last one 120 to 150. An empty run draws nothing.
  std::uint32_t first = 0;
  std::uint32_t end = 0;
  for (const StaticGeometry::Piece& piece : PiecesToDraw(view, chunk)) {
    if (!view.Sees(piece.bounds)) continue;
    if (piece.firstIndex != end) {
      draw(first, end);
      first = piece.firstIndex;
    }
    end = piece.firstIndex + piece.indexCount;
  }
  draw(first, end);
}

const std::vector<StaticGeometry::Piece>& StagePainter::PiecesToDraw(
    const View& view, const StaticGeometry::Chunk& chunk) {
  // In perspective, whether a triangle faces the viewer also depends on where it is; only an
  // orthographic view has one direction for all of them.
  if (!view.lens.orthographic) return chunk.pieces;
  FacingPieces& facingView = facing[chunk.mesh.get()];
  // One direction is kept per mesh, and an empty list marks an entry that has not been filled.
  if (!facingView.pieces.empty() && facingView.forward == view.forward) return facingView.pieces;

  facingView = {view.forward, {}};
  // The chunk's own indices stay in front, so that its ordinary pieces remain valid for
  // perspective views. With 300 of them, the first facing piece starts at 300.
  std::vector<std::uint32_t> indices = chunk.indices;
  for (const StaticGeometry::Piece& piece : chunk.pieces) {
    StaticGeometry::Piece& kept = facingView.pieces.emplace_back(
        StaticGeometry::Piece{piece.bounds, static_cast<std::uint32_t>(indices.size()), 0, {}});
    for (std::uint32_t first = piece.firstIndex; first < piece.firstIndex + piece.indexCount;
         first += 3) {
      // Those seen edge on are kept, since rounding may show them as a sliver.
      const Vec3 face = chunk.faces[first / 3];
      // A face towards the viewer points against `forward`, which makes the product negative. The
      // limit is scaled by the face's length because that length grows with its area. A triangle
      // without area gives 0 < 0 and is dropped.
      if (Dot(face, view.forward) < kEdgeOn * Length(face)) {
        indices.insert(indices.end(), chunk.indices.begin() + first,
                       chunk.indices.begin() + first + 3);
      }
    }
    // This may be zero. Such a piece starts where the one before it ended, so it does not break a
    // run in DrawSeenPieces.
    kept.indexCount = static_cast<std::uint32_t>(indices.size()) - kept.firstIndex;
  }
  chunk.mesh->ExtendIndices(indices);
  return facingView.pieces;
}

void StagePainter::DrawSilhouettes(std::span<const MeshItem* const> items) {
  for (const MeshBatch& batch : GroupIntoBatches(items)) {
    meshShader.UseForSilhouette(*batch.first->shading.silhouette);
    DrawBatch(batch, {.blend = gpu::Blend::Premultiplied,
                      .depthTest = gpu::DepthTest::Behind,
                      .cull = gpu::Cull::Back});
  }
}

void StagePainter::DrawBlended(const Stage& stage, std::span<const MeshItem* const> items) {
  struct Step {
    int order;
    float nearness;
    const MeshItem* mesh;
    const CustomItem* custom;
  };
  // Negated depth puts far things first: depth 20 gives -20 and is drawn before depth 5. Order
  // outranks it, and since meshes have order 0, a custom item of order -1 precedes them all.
  const auto nearness = [&](const Bounds& bounds) { return -stage.view.DepthOf(bounds.Center()); };
  std::vector<Step> steps;
  for (const MeshItem* item : items) steps.push_back({0, nearness(item->bounds), item, nullptr});
  for (const CustomItem& item : stage.list.customs) {
    if (HasLayer(stage.layers, item.layer) && stage.view.Sees(item.bounds)) {
      steps.push_back({item.order, nearness(item.bounds), nullptr, &item});
    }
  }
  std::ranges::stable_sort(steps, {},
                           [](const Step& step) { return std::tuple(step.order, step.nearness); });

  for (const Step& step : steps) {
    step.mesh ? DrawTransparent(*step.mesh) : step.custom->draw({stage.view, softBatch});
  }
}

void StagePainter::DrawTransparent(const MeshItem& item) {
  // Without this, an invisible mesh could still lay down its depth and hide what is drawn after
  // it.
  if (item.shading.color.a <= 0) return;
  // A batch of one keeps the far-to-near order, which grouping with other items would break.
  const MeshBatch batch = GroupIntoBatches(std::array{&item}).front();
  meshShader.UseFor(item);
  if (item.shading.blending == Blending::Transparent) {
    // With its depth laid down first only the outside shows, and not every part within.
    gpu::State depthOnly = kSolid;
    depthOnly.writesColor = false;
    DrawBatch(batch, depthOnly);
  }
  DrawBatch(batch, {.blend = gpu::Blend::Premultiplied,
                    .depthTest = gpu::DepthTest::InFront,
                    .cull = gpu::Cull::Back});
}

void StagePainter::DrawBatch(const MeshBatch& batch, gpu::State state) {
  // Mirroring reverses the winding of triangles, so the faces to cull are the opposite ones.
  if (batch.isMirrored) state.cull = gpu::Cull::Front;
  gpu::Apply(state);
  GpuMesh& mesh = batch.first->mesh->Uploaded();
  mesh.Draw(batch.instances);
  ++counts.calls;
  counts.triangles += mesh.TriangleCount() * batch.instances.size();
}

}  // namespace engine
