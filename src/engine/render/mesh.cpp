/*
 * Keeps triangles in main memory and uploads them when first asked, once as they are and once
 * simplified. Simplified clusters the vertices by grid cell, then rebuilds the triangles from the
 * clusters and drops those that collapse or repeat.
 */
#include "engine/render/mesh.h"

#include <array>
#include <map>
#include <set>

#include "engine/render/pipeline/gpu_mesh.h"

namespace engine {
namespace {

constexpr float kOutlineCellsAcross = 3;
constexpr float kLargestOutlineCell = 0.6f;

/// Merges the vertices of each cell of a coarse grid into the outermost of them.
MeshData Simplified(const MeshData& mesh, const Bounds& bounds) {
  // Cells are at most 0.6 wide, and at least 3 go along each axis: a side of 4.5 gets 8 cells, a
  // side of 1 gets 3.
  const Vec3 cellCounts =
      glm::max(glm::ceil(bounds.Size() / kLargestOutlineCell), kOutlineCellsAcross);
  // The extra 0.001 avoids dividing by zero on a flat mesh and keeps the vertex at the far edge
  // inside the last cell.
  const Vec3 toCell = cellCounts / (bounds.Size() + 0.001f);
  const auto reach = [&](const Vertex& vertex) {
    return LengthSquared((vertex.position - bounds.Center()) * toCell);
  };

  MeshData simple;
  std::map<std::array<int, 3>, std::uint32_t> vertexOfCell;
  std::vector<std::uint32_t> mergedInto;
  for (const Vertex& vertex : mesh.vertices) {
    const glm::ivec3 cell = (vertex.position - bounds.min) * toCell;
    const auto [entry, isNew] =
        vertexOfCell.try_emplace({cell.x, cell.y, cell.z}, simple.vertices.size());
    if (isNew) simple.vertices.push_back(vertex);
    Vertex& outermost = simple.vertices[entry->second];
    // The cell's entry is overwritten in place, so the indices already in mergedInto stay right.
    if (reach(vertex) > reach(outermost)) outermost = vertex;
    mergedInto.push_back(entry->second);
  }

  std::set<std::array<std::uint32_t, 3>> known;
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    std::array<std::uint32_t, 3> corners;
    for (size_t i = 0; i < 3; ++i) corners[i] = mergedInto[mesh.indices[first + i]];
    // Turning the smallest index to the front keeps the facing: (5, 2, 7) and (7, 5, 2) both
    // become (2, 7, 5) and count as one, while a triangle facing the other way stays.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    const bool hasArea =
        corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0];
    if (hasArea && known.insert(corners).second) {
      simple.indices.insert(simple.indices.end(), corners.begin(), corners.end());
    }
  }
  return simple;
}

}  // namespace

Mesh::Mesh(MeshData triangles) : data(std::move(triangles)) {
  for (const Vertex& vertex : data.vertices) bounds.Add(vertex.position);
}

Mesh::~Mesh() = default;

GpuMesh& Mesh::Uploaded() const {
  if (!uploaded) uploaded = std::make_unique<GpuMesh>(data);
  return *uploaded;
}

GpuMesh& Mesh::UploadedOutline() const {
  if (!uploadedOutline) uploadedOutline = std::make_unique<GpuMesh>(Simplified(data, bounds));
  return *uploadedOutline;
}

}  // namespace engine
