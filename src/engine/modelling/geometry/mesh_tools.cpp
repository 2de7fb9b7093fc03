/*
 * Joins meshes by copying transformed vertices and shifted indices, and measures the bounds of a
 * mesh's vertices.
 */
#include "engine/modelling/geometry/mesh_tools.h"

namespace engine {

void AppendMesh(MeshData& mesh, const MeshData& part, const Mat4& matrix) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // The inverse transpose keeps normals square to the surface under uneven scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex vertex : part.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normalMatrix * vertex.normal);
    mesh.vertices.push_back(vertex);
  }
  // Mirroring reverses the winding, so `flip` makes the corner order i, i + 2, i + 1.
  const size_t flip = glm::determinant(matrix) < 0 ? 1 : 0;
  for (size_t i = 0; i < part.indices.size(); i += 3) {
    for (const size_t corner : {i, i + 1 + flip, i + 2 - flip})
      mesh.indices.push_back(first + part.indices[corner]);
  }
}

Bounds MeasureMesh(const MeshData& mesh) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
  return bounds;
}

}  // namespace engine
