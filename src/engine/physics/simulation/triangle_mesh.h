#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/simulation/pose.h"

namespace engine::physics {

/// Bullet's mesh shape only points at its triangles; as a first base this outlives it.
struct TriangleStore {
  btTriangleMesh triangles;
  btTriangleInfoMap edges;

  explicit TriangleStore(const std::vector<Vec3>& corners);
};

/// A mesh that never changes, such as a road. Bullet walks its tree over the triangles from the
/// root for every question; a small region or a short ray is answered sooner from columns across
/// the mesh's two widest axes, each listing the tree's leaves that reach into it. Both ways call
/// back for the same triangles in the same order, so that every answer stays exactly the same.
///
/// A moving shape asks about much the same ground several times in a row: for its contacts, for
/// its cast, and again in the next step. So the leaves met by a region somewhat larger than the
/// one asked about are kept for a while, and a later region that lies within it is answered by
/// testing only those.
class TriangleMesh : private TriangleStore, public btBvhTriangleMeshShape {
 public:
  explicit TriangleMesh(const std::vector<Vec3>& corners);

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override;
  /// Calls back for the triangles that Bullet's own ray walk would visit, in its order.
  void CastRay(btTriangleCallback& callback, const btVector3& from, const btVector3& to);

 private:
  struct Region {
    unsigned short min[3];
    unsigned short max[3];

    bool Holds(const Region& other) const;
  };

  /// The most triangles met in a region that is answered from the columns.
  static constexpr size_t kMostGathered = 256;
  /// How many regions' leaves are kept, the oldest making room for the next: a full race's cars
  /// keep about eight in use near one mesh.
  static constexpr size_t kGatheredRegions = 12;

  /// The leaves that a region meets, in the tree's order.
  struct Gathered {
    size_t count = 0;
    std::array<std::uint32_t, kMostGathered> leaves;
  };

  /// The first and last column along each of the grid's two axes.
  struct Span {
    int first[2];
    int last[2];
    int Count() const { return (last[0] - first[0] + 1) * (last[1] - first[1] + 1); }
  };

  /// Columns of one size, each listing the leaves, in the tree's order, that may matter there.
  struct Columns {
    int axes[2] = {0, 2};
    float origin[2] = {0, 0};
    float size = 1;
    /// One over `size`, which finds a column sooner than dividing by it.
    float perSize = 1;
    int count[2] = {0, 0};
    /// The first column of each leaf along both axes.
    struct First {
      std::uint16_t u;
      std::uint16_t v;
    };

    /// Where the leaves of each column start in `leaves`, and one more for the end.
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> leaves;
    /// For each of `leaves`, the first column that lists it; only for the columns for regions.
    std::vector<First> firstColumns;

    Span Of(const btVector3& min, const btVector3& max) const;
  };

  /// Columns that list the leaves whose boxes reach into them, and finer ones for rays that list
  /// only the leaves whose triangles lie over them.
  void BuildColumns();
  template <class Reaches>
  void Fill(Columns& grid, Reaches reaches) const;
  Region Quantized(const btVector3& min, const btVector3& max) const;
  /// False, having called back for nothing, when the span is too large for the columns.
  template <class Accepts>
  bool VisitLeaves(const Columns& grid, const Span& span, btTriangleCallback& callback,
                   Accepts accepts) const;
  /// Where the vertices and faces of one of the mesh's parts lie.
  struct Part {
    const unsigned char* vertices = nullptr;
    const unsigned char* indices = nullptr;
    int stride = 0;
    int indexStride = 0;
    PHY_ScalarType type = PHY_FLOAT;
    PHY_ScalarType indexType = PHY_INTEGER;
  };

  void ReadParts();
  void CornersOf(int leaf, btVector3 corners[3]) const;
  /// False, having called back for nothing, when the region meets too many triangles.
  bool VisitRegion(const Span& span, const Region& region, btTriangleCallback& callback) const;
  /// Lists the leaves that the region meets, in the tree's order; false when they are too many.
  bool Collect(const Span& span, const Region& region, Gathered& met) const;
  /// Kept leaves of a region that holds `region`, gathered anew around it if there are none;
  /// null when the region around it is too large for the columns.
  const Gathered* GatheredAround(const Region& region, const btVector3& min,
                                 const btVector3& max) const;
  void Report(btTriangleCallback& callback, int leaf) const;

  const btQuantizedBvh* tree = nullptr;
  const btQuantizedBvhNode* nodes = nullptr;
  int nodeCount = 0;
  std::vector<Part> parts;
  Columns boxes;
  Columns surfaces;
  /// Only ever read and written by the queries, which change nothing that they answer. The
  /// regions lie apart from their leaves, so that trying them all reads little memory. A region
  /// of zeros holds none, as every region asked about reaches beyond zero.
  mutable std::array<Region, kGatheredRegions> gatheredRegions{};
  mutable std::vector<Gathered> gathered;
  mutable size_t nextGathered = 0;
};

}  // namespace engine::physics
