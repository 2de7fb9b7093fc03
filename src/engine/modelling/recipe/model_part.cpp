/*
 * Makes each part once, then places, colours and appends its copies one by one into a single mesh.
 */
#include "engine/modelling/recipe/model_part.h"

#include "engine/modelling/geometry/mesh_tools.h"

namespace engine {
namespace {

void ApplyFinish(MeshData& mesh, const Finish& finish, size_t copy, const ColorTable& colors) {
  // With two colours, copies 0, 1 and 2 get the first, the second and the first again. The list
  // must not be empty, or the remainder would divide by zero.
  const Color bottom = finish.colors[copy % finish.colors.size()].In(colors);
  const Color top = finish.top ? finish.top->In(colors) : bottom;
  // Measured after placing, so the fade runs up the copy as it stands, even when it was turned.
  const Bounds bounds = MeasureMesh(mesh);
  for (Vertex& vertex : mesh.vertices) {
    vertex.color = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));
    vertex.paint = finish.paint ? 1 : 0;
    vertex.glow = finish.glow ? 1 : 0;
  }
}

}  // namespace

MeshData BuildParts(const std::vector<ModelPart>& parts, const ColorTable& colors) {
  MeshData mesh;
  for (const ModelPart& part : parts) {
    const MeshData original = part.make(colors);
    for (const ModelPart::Copy& copy : part.copies) {
      MeshData placed;
      AppendMesh(placed, original, copy.matrix);
      if (part.finish) ApplyFinish(placed, *part.finish, copy.number, colors);
      AppendMesh(mesh, placed);
    }
  }
  return mesh;
}

}  // namespace engine
