/*
 * Puts a mesh on the graphics card in a packed form and draws it with a buffer of instances. Draw
 * fills that buffer with the caller's copies; DrawInPlace puts one identity instance there and
 * leaves it for the in-place calls that follow, which then need no upload.
 */
#include "engine/render/pipeline/gpu_mesh.h"

#include <glm/gtc/packing.hpp>

namespace engine {
namespace {

struct PackedVertex {
  Vec3 position;
  std::uint32_t normal;
  std::uint32_t color;
  std::uint32_t paintAndGlow;
};

// Normals keep steps of 1/127 and colours 1/255; a colour, paint or glow outside 0..1 is clamped.
PackedVertex Pack(const Vertex& vertex) {
  const Color color = vertex.color;
  return {vertex.position, glm::packSnorm4x8(Vec4(vertex.normal, 0)),
          glm::packUnorm4x8({color.r, color.g, color.b, color.a}),
          glm::packUnorm4x8({vertex.paint, vertex.glow, 0, 0})};
}

}  // namespace

// The locations must agree with the numbers in the constructor. ToWorld multiplies from the left,
// so each column of the mat3x4, which holds a row of the matrix, gives one coordinate.
const char* const GpuMesh::kShaderInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 paintAndGlow;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 paint;

vec3 ToWorld(vec3 point) { return vec4(point, 1) * mat3x4(row0, row1, row2); }
)";

MeshInstance::MeshInstance(const Mat4& matrix, Color paint) : paint(paint) {
  // The fourth row is left out, being (0, 0, 0, 1) for a matrix that only moves, turns, scales or
  // shears.
  const Mat4 rows = glm::transpose(matrix);
  matrixRows = {rows[0], rows[1], rows[2]};
}

GpuMesh::GpuMesh(const MeshData& mesh) : indexCount(mesh.indices.size()) {
  std::vector<PackedVertex> packed(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, packed.begin(), Pack);
  vertices.Upload(packed);
  indices.Upload(mesh.indices);

  using Type = gpu::Attribute::Type;
  triangles.SetIndices(indices);
  triangles.SetVertices(vertices, sizeof(PackedVertex),
                        {{0, 3, offsetof(PackedVertex, position)},
                         {1, 4, offsetof(PackedVertex, normal), Type::SignedByte},
                         {2, 4, offsetof(PackedVertex, color), Type::UnsignedByte},
                         {3, 4, offsetof(PackedVertex, paintAndGlow), Type::UnsignedByte}});
  triangles.SetInstances(instanceData, sizeof(MeshInstance),
                         {{4, 4, 0},
                          {5, 4, sizeof(Vec4)},
                          {6, 4, 2 * sizeof(Vec4)},
                          {7, 4, offsetof(MeshInstance, paint)}});
}

void GpuMesh::Draw(std::span<const MeshInstance> instances) {
  instanceData.Upload(instances);
  // The identity instance is gone, so the next DrawInPlace must upload it again.
  isInPlace = false;
  triangles.Draw(indexCount, 0, instances.size());
}

// indexCount stays as it was, so Draw and the plain DrawInPlace still cover just the mesh's own
// triangles; the rest needs an explicit range.
void GpuMesh::ExtendIndices(std::span<const std::uint32_t> ownAndMore) {
  indices.Upload(ownAndMore);
}

void GpuMesh::DrawInPlace() { DrawInPlace(0, indexCount); }

void GpuMesh::DrawInPlace(size_t firstIndex, size_t count) {
  if (!std::exchange(isInPlace, true)) instanceData.Upload(std::array{MeshInstance()});
  triangles.Draw(count, firstIndex);
}

}  // namespace engine
