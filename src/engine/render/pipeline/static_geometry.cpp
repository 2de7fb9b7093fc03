/*
 * Merges items that stay put into chunks, so that many small meshes cost few draw calls. Update
 * compares each mergeable item with what was stored under its key, moves it in or out of chunks,
 * forgets the keys that were not seen this frame and only then rebuilds the chunks that changed. A
 * chunk without a mesh is one waiting to be rebuilt. Each rebuild also leaves bounds, pieces,
 * floor triangles and face vectors for culling and for GroundBelow, and raises the version by
 * which others notice the change.
 */
#include "engine/render/pipeline/static_geometry.h"

#include <tuple>

namespace engine {
namespace {

using Triangle = std::array<Vec3, 3>;

/// Each chunk is one draw call at least, and a software renderer spends about as much on a call as
/// on a hundred triangles: a wide view takes in fewer and larger chunks.
constexpr float kCellSize = 32;
/// A view that cuts through a chunk draws only the pieces of this size that it sees.
constexpr float kPieceSize = 4;
constexpr int kFramesToComeToRest = 45;
constexpr float kSmallestFloorArea = 0.05f;
constexpr float kLeastFloorUprightness = 0.7f;

// Of an item's shading, only colour, repaint, glow and gloss survive merging: Append paints the
// first two into the vertices, and KeyFor keeps the others apart by chunk. Anything that needs
// more has to stay loose.
bool CanMerge(const MeshItem& item) {
  const Shading& shading = item.shading;
  return item.staticKey && shading.blending == Blending::Opaque &&
         shading.fillShape == FillShape::None && !shading.silhouette;
}

// Whatever KeyFor or Append reads from an item has to be compared here, or a change to it would
// leave an outdated copy in the chunk.
bool LookAlike(const MeshItem& a, const MeshItem& b) {
  return a.mesh == b.mesh && a.matrix == b.matrix && a.shading == b.shading && a.layer == b.layer &&
         a.castsShadows == b.castsShadows && a.receivesShadows == b.receivesShadows;
}

// Height does not count, since cells are columns without top or bottom.
bool FitsACell(const Bounds& bounds) {
  return std::max(bounds.Size().x, bounds.Size().z) <= kCellSize;
}

StaticGeometry::ChunkKey KeyFor(const MeshItem& item, const Bounds& piece) {
  const bool isOversized = !FitsACell(piece);
  // Cells are 32 wide, or 128 for oversized things: a centre at x = 40 falls in cell 1 of the
  // small grid and 0 of the large one. Rounding down puts x = -5 in cell -1 rather than 0. The
  // flag in the key keeps equal cells of the two grids apart.
  const glm::ivec3 cell = glm::floor(piece.Center() / (isOversized ? kCellSize * 4 : kCellSize));
  return {cell.x,
          cell.z,
          isOversized,
          item.layer,
          item.castsShadows,
          item.receivesShadows,
          item.shading.glow,
          item.shading.gloss};
}

Bounds TriangleBounds(const MeshItem& item, std::uint32_t firstIndex) {
  const MeshData& mesh = item.mesh->Data();
  Bounds bounds;
  for (std::uint32_t i = firstIndex; i < firstIndex + 3; ++i) {
    bounds.Add(Vec3(item.matrix * Vec4(mesh.vertices[mesh.indices[i]].position, 1)));
  }
  return bounds;
}

/// Adds some of an item's triangles to `merged`, placed and painted.
void Append(const MeshItem& item, const std::vector<std::uint32_t>& triangles, MeshData& merged) {
  constexpr std::uint32_t kNotCopied = ~0u;
  const MeshData& mesh = item.mesh->Data();
  // The inverse transpose keeps normals upright on their surfaces when the scale is uneven. Its
  // determinant has the sign of the matrix's own, so it also tells mirroring.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.matrix)));
  const bool isMirrored = glm::determinant(normalMatrix) < 0;
  const auto placed = [&](Vertex vertex) {
    const Vec2 repaint = item.shading.repaint;
    vertex.position = item.matrix * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    // A vertex's paint picks a point between the two repaint values, and that is how far its
    // colour moves to the item's. With repaint (0, 1) and paint 0.25, it moves a quarter of the
    // way.
    vertex.color = Lerp(vertex.color, item.shading.color, Lerp(repaint.x, repaint.y, vertex.paint));
    return vertex;
  };

  // Maps the item's vertices to their places in `merged`. Corners that share a vertex go on
  // sharing it, and vertices that none of these triangles use are not copied.
  std::vector<std::uint32_t> copyOf(mesh.vertices.size(), kNotCopied);
  for (const std::uint32_t first : triangles) {
    for (std::uint32_t corner = 0; corner < 3; ++corner) {
      // A mirrored item has its corners taken as 2, 1, 0, so that its triangles still face
      // outwards once placed.
      const std::uint32_t index = mesh.indices[first + (isMirrored ? 2 - corner : corner)];
      if (copyOf[index] == kNotCopied) {
        copyOf[index] = merged.vertices.size();
        merged.vertices.push_back(placed(mesh.vertices[index]));
      }
      merged.indices.push_back(copyOf[index]);
    }
  }
}

/// Points where the triangle faces, and is twice its area long.
Vec3 FaceVector(const Triangle& corners) {
  return Cross(corners[1] - corners[0], corners[2] - corners[0]);
}

std::vector<Triangle> FindFloor(const MeshData& mesh, const StaticGeometry::Piece& piece) {
  std::vector<Triangle> floor;
  for (size_t first = piece.firstIndex; first < piece.firstIndex + piece.indexCount; first += 3) {
    Triangle corners;
    for (size_t i = 0; i < 3; ++i) corners[i] = mesh.vertices[mesh.indices[first + i]].position;
    const Vec3 face = FaceVector(corners);
    // The face vector is twice the area long, so its y is twice the area seen from above; hence
    // the factor 2. An uprightness of 0.7 admits slopes up to about 45 degrees. Triangles facing
    // down have a negative y and fail.
    if (face.y > 2 * kSmallestFloorArea && face.y > kLeastFloorUprightness * Length(face)) {
      floor.push_back(corners);
    }
  }
  return floor;
}

/// The patch that an item's triangles in a chunk are drawn with, by rows along Z.
std::pair<int, int> PieceOf(const Bounds& bounds) {
  // An item belongs to one piece by its centre, even if it reaches into others. A centre at x = 9,
  // z = -2 gives row -1, column 2.
  const Vec3 center = bounds.Center();
  return {static_cast<int>(std::floor(center.z / kPieceSize)),
          static_cast<int>(std::floor(center.x / kPieceSize))};
}

/// Puts the highest of a run of triangles first, whichever item they belong to: seen from above,
/// roofs then cover walls, and walls the floors and ground, before any of those is shaded.
void SortTopFirst(MeshData& merged, std::uint32_t firstIndex, std::uint32_t indexCount) {
  const auto top = [&](std::uint32_t first) {
    float height = -kInfinity;
    for (std::uint32_t i = first; i < first + 3; ++i) {
      height = std::max(height, merged.vertices[merged.indices[i]].position.y);
    }
    return height;
  };
  std::vector<std::uint32_t> firsts;
  for (std::uint32_t first = firstIndex; first < firstIndex + indexCount; first += 3) {
    firsts.push_back(first);
  }
  std::ranges::stable_sort(firsts, std::ranges::greater(), top);
  std::vector<std::uint32_t> sorted;
  sorted.reserve(indexCount);
  for (const std::uint32_t first : firsts) {
    sorted.insert(sorted.end(), merged.indices.begin() + first, merged.indices.begin() + first + 3);
  }
  std::ranges::copy(sorted, merged.indices.begin() + firstIndex);
}

bool CoversFromAbove(const Triangle& corners, Vec3 point) {
  // Only x and z enter into the y of this product. The sign holds for triangles that face up, the
  // only kind FindFloor keeps. Zero counts as inside, so a point right over an edge shared by two
  // triangles is not missed.
  const auto isInside = [&](Vec3 from, Vec3 to) { return Cross(to - from, point - from).y >= 0; };
  return isInside(corners[0], corners[1]) && isInside(corners[1], corners[2]) &&
         isInside(corners[2], corners[0]);
}

}  // namespace

std::vector<const MeshItem*> StaticGeometry::Update(const std::vector<MeshItem>& items) {
  ++frame;
  std::vector<const MeshItem*> loose;
  for (const MeshItem& item : items) {
    // An item that can no longer merge is not tracked, so ForgetUnseen takes its old copy out of
    // the chunks in this same call and it is not drawn twice. The returned pointers lead into
    // `items`.
    if (!CanMerge(item) || !Track(item)) loose.push_back(&item);
  }
  ForgetUnseen();
  RebuildStaleChunks();
  return loose;
}

std::optional<StaticGeometry::Ground> StaticGeometry::GroundBelow(Vec3 point,
                                                                  std::uint32_t layers) const {
  std::optional<Ground> highest;
  for (const auto& [key, chunk] : chunks) {
    const auto isAbove = [&](const Bounds& bounds) {
      return bounds.Contains(Vec3(point.x, bounds.min.y, point.z));
    };
    if (!HasLayer(layers, key.layer) || !isAbove(chunk.bounds)) continue;
    for (const Piece& piece : chunk.pieces) {
      if (!isAbove(piece.bounds)) continue;
      for (const Triangle& corners : piece.floor) {
        if (!CoversFromAbove(corners, point)) continue;
        const Vec3 normal = Normalized(FaceVector(corners));
        // The distance to the plane, turned into a straight fall. With normal (0.6, 0.8, 0), a
        // corner at the origin and a point 4 above it, 3.2 / 0.8 gives 4. FindFloor's limit keeps
        // the divisor above 0.7. A negative drop is a floor overhead.
        const float drop = Dot(point - corners[0], normal) / normal.y;
        const Vec3 below = point - kUp * drop;
        if (drop >= 0 && (!highest || below.y > highest->point.y)) highest = {below, normal};
      }
    }
  }
  return highest;
}

bool StaticGeometry::Track(const MeshItem& item) {
  const auto [found, isNew] = entries.try_emplace(item.staticKey);
  Entry& entry = found->second;
  entry.lastSeenFrame = frame;
  if (isNew) {
    entry.item = item;
    entry.serial = ++entriesMade;
    Insert(entry);
  } else if (!LookAlike(entry.item, item)) {
    Remove(entry);
    entry.item = item;
    // The item is loose from now on, and each further change starts the count again. If it changes
    // in frame 100 and then rests, frame 145 brings the count to zero and merges it.
    entry.framesUntilMerged = kFramesToComeToRest;
  } else if (entry.framesUntilMerged > 0 && --entry.framesUntilMerged == 0) {
    Insert(entry);
  }
  return entry.framesUntilMerged == 0;
}

void StaticGeometry::Insert(Entry& entry) {
  const MeshItem& item = entry.item;
  // An item that fits a cell goes whole into the chunk of its centre; a larger one is shared out
  // triangle by triangle.
  const bool staysWhole = FitsACell(item.bounds);
  std::vector<std::uint32_t>* triangles = nullptr;
  ChunkKey lastKey{};
  for (std::uint32_t first = 0; first + 2 < item.mesh->Data().indices.size(); first += 3) {
    const ChunkKey key = KeyFor(item, staysWhole ? item.bounds : TriangleBounds(item, first));
    if (!triangles || key != lastKey) {
      Chunk& chunk = chunks[key];
      chunk.mesh.reset();
      triangles = &chunk.members[item.staticKey];
      // The list is empty only when the item first enters this chunk, so its key is noted once
      // even if later triangles come back to it.
      if (triangles->empty()) entry.chunkKeys.push_back(key);
      lastKey = key;
    }
    triangles->push_back(first);
  }
}

void StaticGeometry::Remove(Entry& entry) {
  // Taking the list leaves it empty, so removing an entry that is not merged does nothing. Chunks
  // left without members stay until RebuildStaleChunks, which lets several items leave one chunk
  // at the cost of a single rebuild.
  for (const ChunkKey& key : std::exchange(entry.chunkKeys, {})) {
    Chunk& chunk = chunks.at(key);
    chunk.members.erase(entry.item.staticKey);
    chunk.mesh.reset();
  }
}

void StaticGeometry::ForgetUnseen() {
  for (auto next = entries.begin(); next != entries.end();) {
    if (next->second.lastSeenFrame == frame) {
      ++next;
    } else {
      Remove(next->second);
      next = entries.erase(next);
    }
  }
}

void StaticGeometry::RebuildStaleChunks() {
  // Empty chunks go first, so that Rebuild always has members to work with.
  if (std::erase_if(chunks, [](const auto& pair) { return pair.second.members.empty(); })) {
    ++version;
  }
  for (auto& [key, chunk] : chunks) {
    if (chunk.mesh) continue;
    Rebuild(chunk);
    ++version;
  }
}

void StaticGeometry::Rebuild(Chunk& chunk) const {
  // Piece by piece; the order of items within a piece only settles triangles of one height.
  std::vector<const Entry*> inOrder;
  for (const auto& [key, triangles] : chunk.members) inOrder.push_back(&entries.at(key));
  // The piece has to lead the sort: the loop below opens a new piece whenever it changes, so items
  // of one piece must be neighbours. The serial settles ties the same way in every rebuild.
  std::ranges::sort(inOrder, {}, [](const Entry* entry) {
    return std::tuple(PieceOf(entry->item.bounds), -entry->item.bounds.max.y, entry->serial);
  });

  MeshData merged;
  chunk.bounds = {};
  chunk.pieces.clear();
  std::optional<std::pair<int, int>> lastPiece;
  for (const Entry* entry : inOrder) {
    const std::pair<int, int> piece = PieceOf(entry->item.bounds);
    if (piece != lastPiece) {
      chunk.pieces.push_back({.firstIndex = static_cast<std::uint32_t>(merged.indices.size())});
      lastPiece = piece;
    }
    const size_t firstVertex = merged.vertices.size();
    Append(entry->item, chunk.members.at(entry->item.staticKey), merged);
    Piece& current = chunk.pieces.back();
    for (size_t i = firstVertex; i < merged.vertices.size(); ++i) {
      current.bounds.Add(merged.vertices[i].position);
    }
    current.indexCount = static_cast<std::uint32_t>(merged.indices.size()) - current.firstIndex;
    chunk.bounds.Add(current.bounds);
  }
  for (Piece& piece : chunk.pieces) {
    // Sorting moves triangles only within their piece, so the index ranges stay right. It has to
    // come before the face vectors are made, because PiecesToDraw finds a triangle's face by its
    // place in the indices.
    SortTopFirst(merged, piece.firstIndex, piece.indexCount);
    piece.floor = FindFloor(merged, piece);
  }
  chunk.faces.clear();
  for (size_t first = 0; first < merged.indices.size(); first += 3) {
    const auto corner = [&](size_t i) {
      return merged.vertices[merged.indices[first + i]].position;
    };
    chunk.faces.push_back(FaceVector({corner(0), corner(1), corner(2)}));
  }
  chunk.indices = merged.indices;
  chunk.mesh = std::make_unique<GpuMesh>(merged);
}

}  // namespace engine
