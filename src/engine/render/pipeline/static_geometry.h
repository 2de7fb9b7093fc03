#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/pipeline/gpu_mesh.h"

namespace engine {

/// Merges static items into one mesh per patch of ground. Nobody has to tell it of changes: it
/// compares each frame's items with the last, rebuilds the patches that differ, and leaves an item
/// that moves or changes colour out of the merge until it has come to rest.
class StaticGeometry {
 public:
  /// What the triangles of one merged mesh have in common.
  struct ChunkKey {
    int cellX;
    int cellZ;
    /// Triangles wider than a cell are kept apart, or they would spoil its bounds.
    bool isOversized;
    int layer;
    bool castsShadows;
    bool receivesShadows;
    float glow;
    float gloss;

    auto operator<=>(const ChunkKey&) const = default;
  };

  /// A run of a chunk's triangles that lie on one small patch of its ground, so that a view that
  /// takes in only part of the chunk need not process the rest.
  struct Piece {
    Bounds bounds;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    /// The triangles that something could stand on.
    std::vector<std::array<Vec3, 3>> floor;
  };

  struct Chunk {
    /// The triangles, by their first index, that each item has here.
    std::map<const void*, std::vector<std::uint32_t>> members;
    Bounds bounds;
    std::unique_ptr<GpuMesh> mesh;
    /// Together they hold all of `mesh`'s triangles, in order.
    std::vector<Piece> pieces;
    /// The mesh's indices, and the way that each of its triangles faces, twice its area long.
    std::vector<std::uint32_t> indices;
    std::vector<Vec3> faces;
  };

  struct Ground {
    Vec3 point;
    Vec3 normal;
  };

  /// Takes in a frame's items and returns those that are not merged.
  std::vector<const MeshItem*> Update(const std::vector<MeshItem>& items);

  const std::map<ChunkKey, Chunk>& Chunks() const { return chunks; }
  /// Counts the changes.
  int Version() const { return version; }
  /// The highest floor at or below a point.
  std::optional<Ground> GroundBelow(Vec3 point, std::uint32_t layers) const;

 private:
  struct Entry {
    MeshItem item;
    /// Tells apart entries of one height, so that a merge does not depend on addresses.
    int serial = 0;
    int lastSeenFrame = 0;
    int framesUntilMerged = 0;
    std::vector<ChunkKey> chunkKeys;
  };

  /// Returns whether the item is merged.
  bool Track(const MeshItem& item);
  void Insert(Entry& entry);
  void Remove(Entry& entry);
  void ForgetUnseen();
  void RebuildStaleChunks();
  void Rebuild(Chunk& chunk) const;

  std::unordered_map<const void*, Entry> entries;
  std::map<ChunkKey, Chunk> chunks;
  int frame = 0;
  int version = 0;
  int entriesMade = 0;
};

}  // namespace engine
