/*
 * Gathers items into batches for instanced drawing, each with one mesh, one handedness and one
 * shading apart from the colour. An item is compared only with the batches of its own mesh, and
 * batches keep the order in which their first items came.
 */
#include "engine/render/pipeline/mesh_batches.h"

#include <unordered_map>

namespace engine {
namespace {

bool DrawAlike(const MeshItem& a, const MeshItem& b) {
  Shading repainted = b.shading;
  repainted.color = a.shading.color;
  return a.shading == repainted && a.receivesShadows == b.receivesShadows;
}

}  // namespace

std::vector<MeshBatch> GroupIntoBatches(std::span<const MeshItem* const> items) {
  std::vector<MeshBatch> batches;
  std::unordered_map<const Mesh*, std::vector<size_t>> batchesOfMesh;
  for (const MeshItem* item : items) {
    // Mirroring turns the winding of triangles round, so one face-culling setting cannot serve
    // both kinds.
    const bool isMirrored = glm::determinant(glm::mat3(item->matrix)) < 0;
    std::vector<size_t>& candidates = batchesOfMesh[item->mesh.get()];
    auto match = std::ranges::find_if(candidates, [&](size_t index) {
      return batches[index].isMirrored == isMirrored && DrawAlike(*batches[index].first, *item);
    });
    if (match == candidates.end()) {
      match = candidates.insert(match, batches.size());
      batches.push_back({item, isMirrored});
    }
    batches[*match].instances.emplace_back(item->matrix, item->shading.color);
  }
  return batches;
}

}  // namespace engine
