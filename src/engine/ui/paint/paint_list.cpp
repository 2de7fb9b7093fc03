/*
 * Gathers quads into batches that can each be drawn in one call without changing what covers what.
 * Add finds the area the quads take on screen, BatchFor looks for a batch they may join, and the
 * area is stored there for later overlap tests.
 */
#include "engine/ui/paint/paint_list.h"

namespace engine {
namespace {

const Rect kWholeScreen{Vec2(-1), Vec2(1)};

Rect AreaOnScreen(std::span<const PaintVertex> vertices) {
  Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const PaintVertex& vertex : vertices) {
    // At or behind the eye the division by w has no meaningful result, so the quads count as
    // covering everything.
    if (vertex.position.w <= 0) return kWholeScreen;
    const Vec2 point = Vec2(vertex.position) / vertex.position.w;
    area = area.Union({point, point});
  }
  return area.Intersection(kWholeScreen);
}

}  // namespace

bool PaintList::Batch::Overlaps(const Rect& area) const {
  return std::ranges::any_of(areas, [&](const Rect& other) { return other.Overlaps(area); });
}

void PaintList::Add(const PaintMaterial& material, std::span<const PaintVertex> quads) {
  const Rect area = AreaOnScreen(quads);
  if (area.IsEmpty()) return;
  Batch& batch = BatchFor(material, area);
  batch.vertices.insert(batch.vertices.end(), quads.begin(), quads.end());
  // One area per call, not one for the whole batch, so the gaps between them stay free.
  batch.areas.push_back(area);
}

PaintList::Batch& PaintList::BatchFor(const PaintMaterial& material, const Rect& area) {
  // The earliest batch that will do leaves the most room for what is drawn over this later.
  Batch* earliest = nullptr;
  // Goes from the newest batch back and stops at the first that overlaps. That one may still be
  // joined, as new quads go after its own. With a sprite batch and then a text batch, a new sprite
  // clear of the text joins the first; one over the text starts a third.
  for (size_t i = used; i-- > 0;) {
    if (batches[i].material == material) earliest = &batches[i];
    if (batches[i].Overlaps(area)) break;
  }
  if (earliest) return *earliest;

  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.material = material;
  // Clearing keeps the capacity from earlier frames.
  batch.vertices.clear();
  batch.areas.clear();
  return batch;
}

}  // namespace engine
