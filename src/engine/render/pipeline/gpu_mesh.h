#pragma once

#include <array>
#include <span>

#include "engine/render/gpu/vertex_array.h"
#include "engine/render/mesh_data.h"

namespace engine {

/// Where one copy of a mesh is drawn, and with which paint.
struct MeshInstance {
  explicit MeshInstance(const Mat4& matrix = Mat4(1), Color paint = kWhite);

  std::array<Vec4, 3> matrixRows;
  Color paint;
};

/// A mesh on the graphics card, drawn any number of times by one call.
class GpuMesh {
 public:
  /// Declares the inputs that a vertex shader gets, with `ToWorld` for points.
  static const char* const kShaderInputs;

  explicit GpuMesh(const MeshData& mesh);

  /// Draws with the program in use.
  void Draw(std::span<const MeshInstance> instances);
  /// Draws one copy of a mesh that was built in world space, or of some of its indices.
  void DrawInPlace();
  void DrawInPlace(size_t firstIndex, size_t count);

  size_t TriangleCount() const { return indexCount / 3; }
  /// Replaces the indices by some that begin with the mesh's own, so that `DrawInPlace` can also
  /// draw those that follow.
  void ExtendIndices(std::span<const std::uint32_t> ownAndMore);

 private:
  gpu::Buffer vertices;
  gpu::Buffer indices{gpu::Buffer::Kind::Indices};
  gpu::Buffer instanceData{gpu::Buffer::Kind::Vertices, gpu::Buffer::Usage::ChangesEveryFrame};
  gpu::VertexArray triangles;
  size_t indexCount;
  bool isInPlace = false;
};

}  // namespace engine
