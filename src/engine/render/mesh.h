#pragma once

#include <memory>

#include "engine/render/mesh_data.h"

namespace engine {

class GpuMesh;

/// Triangles that never change, shared by everything that shows them. They reach the graphics card
/// when they are first drawn.
class Mesh {
 public:
  explicit Mesh(MeshData data);
  ~Mesh();

  const MeshData& Data() const { return data; }
  const Bounds& GetBounds() const { return bounds; }

  GpuMesh& Uploaded() const;
  /// A rough stand-in with few triangles, good enough to cast a shadow.
  GpuMesh& UploadedOutline() const;

 private:
  MeshData data;
  Bounds bounds;
  mutable std::unique_ptr<GpuMesh> uploaded;
  mutable std::unique_ptr<GpuMesh> uploadedOutline;
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace engine
