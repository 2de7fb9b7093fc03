#include "engine/physics/simulation/triangle_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine::physics {
namespace {

/// A question over more columns than this walks the tree, which is then about as quick.
constexpr int kMostColumns = 16;
/// How much larger than the region asked about the region is whose leaves are kept: a fast car's
/// body and bumper then ask within it for their contacts and casts over several steps.
constexpr float kGatheringMargin = 3;
/// Keeps a few huge triangles from asking for a vast, empty grid.
constexpr int kMostColumnsAlongAxis = 4096;
/// The columns for regions hold about this many leaves each over the mesh's whole extent, and
/// those for rays are this many times narrower.
constexpr float kLeavesPerColumn = 0.5f;
constexpr float kRayColumnsPerColumn = 3;
/// How far beyond its edges a ray may still hit a triangle, at the least and per metre of the
/// triangle's longest side: far more than Bullet's tolerance there.
constexpr float kLeastReach = 0.01f;
constexpr float kReachPerMetre = 1e-3f;

btVector3 Corner(const unsigned char* vertices, PHY_ScalarType type, int stride, unsigned index,
                 const btVector3& scaling) {
  const unsigned char* vertex = vertices + static_cast<size_t>(index) * stride;
  if (type == PHY_DOUBLE) {
    const auto* value = reinterpret_cast<const double*>(vertex);
    return {static_cast<btScalar>(value[0]) * scaling.getX(),
            static_cast<btScalar>(value[1]) * scaling.getY(),
            static_cast<btScalar>(value[2]) * scaling.getZ()};
  }
  const auto* value = reinterpret_cast<const float*>(vertex);
  return {value[0] * scaling.getX(), value[1] * scaling.getY(), value[2] * scaling.getZ()};
}

/// Whether a triangle, seen along the axis that the grid leaves out, may cover some of a
/// rectangle that is grown by the reach of a ray at its edges.
bool CoversRectangle(const btVector3 corners[3], const int axes[2], float u0, float v0, float u1,
                     float v1) {
  float longest = 0;
  for (int i = 0; i < 3; ++i)
    longest = std::max(longest, corners[i].distance(corners[(i + 1) % 3]));
  const float reach = kLeastReach + kReachPerMetre * longest;
  u0 -= reach, v0 -= reach, u1 += reach, v1 += reach;
  const auto flat = [&](int i) {
    return std::array<float, 2>{corners[i][axes[0]], corners[i][axes[1]]};
  };
  const auto cross = [](std::array<float, 2> a, std::array<float, 2> b, float u, float v) {
    return (b[0] - a[0]) * (v - a[1]) - (b[1] - a[1]) * (u - a[0]);
  };
  for (int i = 0; i < 3; ++i) {
    const std::array<float, 2> from = flat(i), to = flat((i + 1) % 3), other = flat((i + 2) % 3);
    const float length = std::hypot(to[0] - from[0], to[1] - from[1]);
    const float inside = cross(from, to, other[0], other[1]);
    // Seen edge on, a triangle is a line, which its box holds closely enough.
    if (std::abs(inside) <= 1e-4f * length * length) return true;
    const float side = inside > 0 ? 1.0f : -1.0f;
    const float deepest =
        std::max({cross(from, to, u0, v0) * side, cross(from, to, u1, v0) * side,
                  cross(from, to, u0, v1) * side, cross(from, to, u1, v1) * side});
    if (deepest < 0) return false;
  }
  return true;
}

}  // namespace

TriangleStore::TriangleStore(const std::vector<Vec3>& corners) {
  triangles.preallocateVertices(static_cast<int>(corners.size()));
  for (size_t i = 0; i < corners.size(); i += 3) {
    triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
  }
}

TriangleMesh::TriangleMesh(const std::vector<Vec3>& corners)
    : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {
  BuildColumns();
  btGenerateInternalEdgeInfo(this, &edges);
}

// The leaves are listed in their columns by this very reckoning, and any that rises with `at`
// finds them: the rectangles of the columns are only tried with room to spare.
TriangleMesh::Span TriangleMesh::Columns::Of(const btVector3& min, const btVector3& max) const {
  Span span{};
  for (int k = 0; k < 2; ++k) {
    const auto column = [&](float at) {
      const float place = (at - origin[k]) * perSize;
      // Rounding down, as the clamp leaves no other numbers.
      if (!(place >= 0)) return 0;
      return place < static_cast<float>(count[k]) ? static_cast<int>(place) : count[k] - 1;
    };
    span.first[k] = column(min[axes[k]]);
    span.last[k] = column(max[axes[k]]);
  }
  return span;
}

void TriangleMesh::BuildColumns() {
  btQuantizedBvh* bvh = getOptimizedBvh();
  if (!bvh || !bvh->isQuantized() || bvh->getQuantizedNodeArray().size() == 0) return;
  tree = bvh;
  nodes = &bvh->getQuantizedNodeArray()[0];
  ReadParts();
  // The root's escape index skips the whole tree.
  nodeCount = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();

  const int thinnest = (getLocalAabbMax() - getLocalAabbMin()).minAxis();
  const int axes[2] = {thinnest == 0 ? 1 : 0, thinnest == 2 ? 1 : 2};
  int leafCount = 0;
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
  for (int node = 0; node < nodeCount; ++node) {
    if (!nodes[node].isLeafNode()) continue;
    ++leafCount;
    low.setMin(tree->unQuantize(nodes[node].m_quantizedAabbMin));
    high.setMax(tree->unQuantize(nodes[node].m_quantizedAabbMax));
  }
  const float width = high[axes[0]] - low[axes[0]], depth = high[axes[1]] - low[axes[1]];
  const float smallest = std::max({width, depth, 1.0f}) / kMostColumnsAlongAxis;
  const float size = std::max(
      std::sqrt(width * depth * kLeavesPerColumn / static_cast<float>(leafCount)), smallest);
  for (Columns* grid : {&boxes, &surfaces}) {
    for (int k = 0; k < 2; ++k) {
      grid->axes[k] = axes[k];
      grid->origin[k] = low[axes[k]];
      grid->size = grid == &boxes ? size : std::max(size / kRayColumnsPerColumn, smallest);
      grid->perSize = 1 / grid->size;
      grid->count[k] = static_cast<int>((high[axes[k]] - low[axes[k]]) / grid->size) + 1;
    }
  }
  Fill(boxes, [](const btVector3*, float, float, float, float) { return true; });
  Fill(surfaces, [&](const btVector3* corners, float u0, float v0, float u1, float v1) {
    return CoversRectangle(corners, axes, u0, v0, u1, v1);
  });
}

template <class Reaches>
void TriangleMesh::Fill(Columns& grid, Reaches reaches) const {
  grid.starts.assign(static_cast<size_t>(grid.count[0]) * grid.count[1] + 1, 0);
  const auto forEachColumn = [&](int node, auto visit) {
    const Span span = grid.Of(tree->unQuantize(nodes[node].m_quantizedAabbMin),
                              tree->unQuantize(nodes[node].m_quantizedAabbMax));
    btVector3 corners[3];
    CornersOf(node, corners);
    for (int v = span.first[1]; v <= span.last[1]; ++v) {
      for (int u = span.first[0]; u <= span.last[0]; ++u) {
        const float u0 = grid.origin[0] + static_cast<float>(u) * grid.size;
        const float v0 = grid.origin[1] + static_cast<float>(v) * grid.size;
        if (reaches(corners, u0, v0, u0 + grid.size, v0 + grid.size)) {
          visit(v * grid.count[0] + u, span);
        }
      }
    }
  };
  for (int node = 0; node < nodeCount; ++node) {
    if (nodes[node].isLeafNode()) {
      forEachColumn(node, [&](int column, const Span&) { ++grid.starts[column + 1]; });
    }
  }
  for (size_t column = 1; column < grid.starts.size(); ++column) {
    grid.starts[column] += grid.starts[column - 1];
  }
  grid.leaves.resize(grid.starts.back());
  // Only a region's query, which takes each leaf from its first column, needs to know it.
  if (&grid == &boxes) grid.firstColumns.resize(grid.starts.back());
  std::vector<std::uint32_t> filled(grid.starts.begin(), grid.starts.end() - 1);
  for (int node = 0; node < nodeCount; ++node) {
    if (!nodes[node].isLeafNode()) continue;
    forEachColumn(node, [&](int column, const Span& span) {
      if (!grid.firstColumns.empty()) {
        grid.firstColumns[filled[column]] = {static_cast<std::uint16_t>(span.first[0]),
                                             static_cast<std::uint16_t>(span.first[1])};
      }
      grid.leaves[filled[column]++] = node;
    });
  }
}

TriangleMesh::Region TriangleMesh::Quantized(const btVector3& min, const btVector3& max) const {
  Region region{};
  tree->quantizeWithClamp(region.min, min, 0);
  tree->quantizeWithClamp(region.max, max, 1);
  return region;
}

template <class Accepts>
bool TriangleMesh::VisitLeaves(const Columns& grid, const Span& span, btTriangleCallback& callback,
                               Accepts accepts) const {
  const auto reportIfAccepted = [&](std::uint32_t leaf) {
    if (accepts(nodes[leaf])) Report(callback, static_cast<int>(leaf));
  };
  if (span.Count() == 1) {
    const int column = span.first[1] * grid.count[0] + span.first[0];
    for (std::uint32_t i = grid.starts[column]; i < grid.starts[column + 1]; ++i) {
      reportIfAccepted(grid.leaves[i]);
    }
    return true;
  }

  // Merges the columns' rising lists, each leaf once.
  struct Run {
    const std::uint32_t* next;
    const std::uint32_t* end;
  };
  std::array<Run, kMostColumns> runs;
  int runCount = 0;
  for (int v = span.first[1]; v <= span.last[1]; ++v) {
    for (int u = span.first[0]; u <= span.last[0]; ++u) {
      const int column = v * grid.count[0] + u;
      const std::uint32_t* begin = grid.leaves.data() + grid.starts[column];
      const std::uint32_t* end = grid.leaves.data() + grid.starts[column + 1];
      if (begin != end) runs[runCount++] = {begin, end};
    }
  }
  std::uint32_t last = UINT32_MAX;
  while (runCount > 0) {
    int lowest = 0;
    for (int run = 1; run < runCount; ++run) {
      if (*runs[run].next < *runs[lowest].next) lowest = run;
    }
    const std::uint32_t leaf = *runs[lowest].next;
    if (++runs[lowest].next == runs[lowest].end) runs[lowest] = runs[--runCount];
    if (leaf != std::exchange(last, leaf)) reportIfAccepted(leaf);
  }
  return true;
}

// Reads the corners as the tree's own walk does, so that they are the very same numbers.
// The mesh never changes, so where its parts lie is read once.
void TriangleMesh::ReadParts() {
  parts.resize(m_meshInterface->getNumSubParts());
  for (int part = 0; part < static_cast<int>(parts.size()); ++part) {
    Part& read = parts[part];
    int vertexCount = 0, faceCount = 0;
    m_meshInterface->getLockedReadOnlyVertexIndexBase(&read.vertices, vertexCount, read.type,
                                                      read.stride, &read.indices, read.indexStride,
                                                      faceCount, read.indexType, part);
    m_meshInterface->unLockReadOnlyVertexBase(part);
  }
}

// Reads the corners as the tree's own walk does, so that they are the very same numbers.
void TriangleMesh::CornersOf(int leaf, btVector3 corners[3]) const {
  const Part& part = parts[nodes[leaf].getPartId()];
  const unsigned char* face =
      part.indices + static_cast<size_t>(nodes[leaf].getTriangleIndex()) * part.indexStride;
  const btVector3& scaling = m_meshInterface->getScaling();
  for (int j = 2; j >= 0; --j) {
    const unsigned index = part.indexType == PHY_SHORT
                               ? reinterpret_cast<const unsigned short*>(face)[j]
                               : reinterpret_cast<const unsigned*>(face)[j];
    corners[j] = Corner(part.vertices, part.type, part.stride, index, scaling);
  }
}

void TriangleMesh::Report(btTriangleCallback& callback, int leaf) const {
  btVector3 corners[3];
  CornersOf(leaf, corners);
  callback.processTriangle(corners, nodes[leaf].getPartId(), nodes[leaf].getTriangleIndex());
}

// Most kept regions lie elsewhere along the road, which the first bound tells.
bool TriangleMesh::Region::Holds(const Region& other) const {
  for (int axis = 0; axis < 3; ++axis) {
    if (other.min[axis] < min[axis] || other.max[axis] > max[axis]) return false;
  }
  return true;
}

// The tree's walk reports a leaf exactly when its quantized box overlaps the region's, since every
// node holds the boxes of those below it. A leaf that does so reaches into one of the region's
// columns, as turning both boxes back into metres keeps their order. It also overlaps any region
// that holds this one, and so is among the leaves kept for that region, in the same order.
void TriangleMesh::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
  if (tree) {
    const Region region = Quantized(aabbMin, aabbMax);
    if (const Gathered* near = GatheredAround(region, aabbMin, aabbMax)) {
      for (size_t i = 0; i < near->count; ++i) {
        const btQuantizedBvhNode& leaf = nodes[near->leaves[i]];
        if (testQuantizedAabbAgainstQuantizedAabb(region.min, region.max, leaf.m_quantizedAabbMin,
                                                  leaf.m_quantizedAabbMax)) {
          Report(*callback, static_cast<int>(near->leaves[i]));
        }
      }
      return;
    }
    const Span span = boxes.Of(tree->unQuantize(region.min), tree->unQuantize(region.max));
    if (span.Count() <= kMostColumns && VisitRegion(span, region, *callback)) return;
  }
  btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
}

const TriangleMesh::Gathered* TriangleMesh::GatheredAround(const Region& region,
                                                           const btVector3& min,
                                                           const btVector3& max) const {
  for (size_t i = 0; i < gatheredRegions.size(); ++i) {
    if (gatheredRegions[i].Holds(region)) return &gathered[i];
  }
  const btVector3 margin(kGatheringMargin, kGatheringMargin, kGatheringMargin);
  const Region around = Quantized(min - margin, max + margin);
  const Span span = boxes.Of(tree->unQuantize(around.min), tree->unQuantize(around.max));
  if (span.Count() > kMostColumns) return nullptr;
  if (gathered.empty()) gathered.resize(kGatheredRegions);
  // Holds nothing until it is filled.
  gatheredRegions[nextGathered] = {};
  Gathered& near = gathered[nextGathered];
  if (!Collect(span, around, near)) return nullptr;
  gatheredRegions[nextGathered] = around;
  nextGathered = (nextGathered + 1) % gathered.size();
  return &near;
}

bool TriangleMesh::VisitRegion(const Span& span, const Region& region,
                               btTriangleCallback& callback) const {
  Gathered met;
  if (!Collect(span, region, met)) return false;
  for (size_t i = 0; i < met.count; ++i) Report(callback, static_cast<int>(met.leaves[i]));
  return true;
}

// Each leaf is taken from the first of the span's columns that it reaches into, then all are put
// in the tree's order.
bool TriangleMesh::Collect(const Span& span, const Region& region, Gathered& met) const {
  const auto overlaps = [&](std::uint32_t leaf) {
    return testQuantizedAabbAgainstQuantizedAabb(region.min, region.max,
                                                 nodes[leaf].m_quantizedAabbMin,
                                                 nodes[leaf].m_quantizedAabbMax) != 0;
  };
  met.count = 0;
  for (int v = span.first[1]; v <= span.last[1]; ++v) {
    for (int u = span.first[0]; u <= span.last[0]; ++u) {
      const int column = v * boxes.count[0] + u;
      for (std::uint32_t i = boxes.starts[column]; i < boxes.starts[column + 1]; ++i) {
        const Columns::First first = boxes.firstColumns[i];
        if (std::max<int>(first.u, span.first[0]) != u ||
            std::max<int>(first.v, span.first[1]) != v || !overlaps(boxes.leaves[i])) {
          continue;
        }
        if (met.count == met.leaves.size()) return false;
        met.leaves[met.count++] = boxes.leaves[i];
      }
    }
  }
  std::sort(met.leaves.begin(), met.leaves.begin() + met.count);
  return true;
}

// The tree's ray walk reports the leaves whose quantized boxes overlap the ray's, and which the ray
// passes through, tested as here. Any triangle that the ray can hit lies over one of its columns.
void TriangleMesh::CastRay(btTriangleCallback& callback, const btVector3& from,
                           const btVector3& to) {
  if (!tree) return performRaycast(&callback, from, to);
  btVector3 low = from, high = from;
  low.setMin(to);
  high.setMax(to);
  const Span span = surfaces.Of(low, high);
  if (span.Count() > kMostColumns) return performRaycast(&callback, from, to);
  if (span.Count() == 1) {
    const int column = span.first[1] * surfaces.count[0] + span.first[0];
    if (surfaces.starts[column] == surfaces.starts[column + 1]) return;
  }

  const Region region = Quantized(low, high);
  btVector3 direction = to - from;
  direction.safeNormalize();
  const btScalar lambdaMax = direction.dot(to - from);
  btVector3 inverse;
  for (int axis = 0; axis < 3; ++axis) {
    inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
  }
  const unsigned sign[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
  VisitLeaves(surfaces, span, callback, [&](const btQuantizedBvhNode& node) {
    if (!testQuantizedAabbAgainstQuantizedAabb(region.min, region.max, node.m_quantizedAabbMin,
                                               node.m_quantizedAabbMax)) {
      return false;
    }
    const btVector3 bounds[2] = {tree->unQuantize(node.m_quantizedAabbMin),
                                 tree->unQuantize(node.m_quantizedAabbMax)};
    btScalar entry = 1;
    return btRayAabb2(from, inverse, sign, bounds, entry, 0, lambdaMax);
  });
}

}  // namespace engine::physics
