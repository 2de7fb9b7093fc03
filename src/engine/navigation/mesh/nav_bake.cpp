/*
 * Bakes triangles into a Detour mesh of a single tile. Recast rasterizes the pieces into columns
 * of cells, the walkable cells are filtered and shrunk by the agent's radius, and their outlines
 * become polygons with sampled heights. The constructor checks the limits and fixes the bounds
 * that later steps share as their grid. Area codes run one too high from rasterizing until
 * `Assemble` takes them back. A failing step throws, and the Recast objects made so far are freed
 * on the way out.
 */
#include "engine/navigation/mesh/nav_bake.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine::navigation {
namespace {

constexpr float kCellHeight = 0.04f;
constexpr double kMaxCells = 25e6;
/// In cells: how far a simplified edge may stray, and the smallest patch that is kept.
constexpr float kEdgeError = 1.3f;
constexpr int kSmallestIsland = 16;
// Smaller regions are merged into a neighbour where that is possible.
constexpr int kSmallestRegion = 400;
/// In cells. Long thin polygons would make the search pick poor ways.
constexpr int kLongestEdge = 48;
// At a cell size of 0.25 the heights are sampled every 2 m.
constexpr float kHeightSampleCells = 8;
constexpr float kHeightError = 0.1f;
/// Recast rounds every surface up to the next cell and then adds another.
constexpr float kRecastLift = 1.5f * kCellHeight;

// Recast's objects must go back through its own free functions, which the pointer carries with it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* failure) {
  if (!succeeded) throw std::runtime_error(failure);
}

/// Recast keeps 0 for what cannot be walked on, and the higher of two areas at one height.
unsigned char AreaCode(NavArea area) { return static_cast<unsigned char>(area) + 1; }

Bounds BoundsOf(const NavSource::Piece& piece) {
  Bounds bounds;
  for (const Vec3& corner : piece.corners) bounds.Add(corner);
  return bounds;
}

class Baker {
 public:
  // Both roundings are on the strict side: an agent 1.75 high needs 44 cells (1.76), and a step of
  // 0.3 climbs 7 cells (0.28).
  explicit Baker(const NavSource& source)
      : source(source),
        headroom(static_cast<int>(std::ceil(source.agentHeight / kCellHeight))),
        climb(static_cast<int>(source.stepHeight / kCellHeight)) {
    for (const NavSource::Piece& piece : source.pieces) bounds.Add(BoundsOf(piece));
    Require(!bounds.IsEmpty(), "there are no colliders to bake");
    const Vec3 size = bounds.Size();
    // The cell size is tested first, so nothing is divided by zero. Ground of 500 by 500 at 0.2
    // makes 6.25 million columns and passes; at 0.05 it would make 100 million and is refused.
    Require(source.cellSize > 0 && size.x / source.cellSize * size.z / source.cellSize < kMaxCells,
            "the ground is too large for its cell size");
    Require(size.y < RC_SPAN_MAX_HEIGHT * kCellHeight, "the colliders span too great a height");
    // Ground at a round height then lies in the middle of a cell, where rounding cannot tip it.
    bounds.min.y = (std::floor(bounds.min.y / kCellHeight) - 0.5f) * kCellHeight;
    // For flat ground at height 0 the field now runs from -0.02 to 0.04.
    bounds.max.y += kCellHeight;
  }

  std::unique_ptr<dtNavMesh> Run() {
    const Owned<rcCompactHeightfield> ground = FindGround();
    const Owned<rcPolyMesh> polygons = TracePolygons(*ground);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // The sampling reads the compact field as well as the polygons, so `ground` has to live until
    // here. `Assemble` changes both results in place and comes last.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *ground,
                                  source.cellSize * kHeightSampleCells, kHeightError, *heights),
            "the heights of the ground could not be sampled");
    return Assemble(*polygons, *heights);
  }

 private:
  void CreateField(rcHeightfield& field, const Bounds& region) {
    // The conversion cuts off the fraction, and the extra cell covers it: 10.1 at a cell size of
    // 0.25 is 40.4, hence 41 cells.
    const glm::ivec3 cells = glm::ivec3(region.Size() / source.cellSize) + 1;
    Require(rcCreateHeightfield(&context, field, cells.x, cells.z, &region.min.x, &region.max.x,
                                source.cellSize, kCellHeight),
            "there is too little memory");
  }

  /// In cells, how far above another surface one still takes on its area. A kerb's face must, or it
  /// would be a wall; a road on sand must not.
  int MergeHeight(unsigned int area) const { return area == RC_NULL_AREA ? climb : 1; }

  void Rasterize(const NavSource::Piece& piece, rcHeightfield& field) {
    const float flattest = std::cos(Radians(source.maxSlope));
    for (size_t i = 0; i < piece.corners.size(); i += 3) {
      const Vec3* corner = &piece.corners[i];
      const Vec3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]);
      // The normal is not of unit length, so the limit is scaled by its length instead. At a
      // `maxSlope` of 45 the limit is 0.71: a slope of 30 degrees has 0.87 and passes. Faces that
      // look down fail, and so do triangles without an area, as 0 is not above 0.
      const unsigned char area = normal.y > flattest * Length(normal) ? AreaCode(piece.area) : 0;
      rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x, area, field,
                          MergeHeight(area));
    }
  }

  // Draws the piece's shell into a small field of its own, then adds each column to the large one
  // as a single span from the lowest to the highest cell.
  void RasterizeFilled(const NavSource::Piece& piece, rcHeightfield& field) {
    Bounds region = BoundsOf(piece);
    const glm::ivec3 first = (region.min - bounds.min) / source.cellSize;
    // The corner is moved onto the large field's grid, so that cell x of the shell is cell first.x
    // + x there. The height starts at the shared minimum, which lets `smin` and `smax` be copied
    // as they are.
    region.min = bounds.min + Vec3(first.x, 0, first.z) * source.cellSize;
    region.max.y = bounds.max.y;
    rcHeightfield shell;
    CreateField(shell, region);
    Rasterize(piece, shell);

    // Rounding might give the shell a cell beyond the edge of the field, so the smaller extent
    // counts.
    for (int z = 0; z < std::min(shell.height, field.height - first.z); ++z) {
      for (int x = 0; x < std::min(shell.width, field.width - first.x); ++x) {
        const rcSpan* bottom = shell.spans[x + z * shell.width];
        if (!bottom) continue;
        const rcSpan* top = bottom;
        while (top->next) top = top->next;
        // The topmost span gives the area, as one walks on top of the solid: under a steep top the
        // whole column is unwalkable.
        rcAddSpan(&context, field, first.x + x, first.z + z, bottom->smin, top->smax, top->area,
                  MergeHeight(top->area));
      }
    }
  }

  Owned<rcCompactHeightfield> FindGround() {
    rcHeightfield solids;
    CreateField(solids, bounds);
    // Recast lets a later, lower surface pass its area up to what stands on it.
    std::multimap<float, const NavSource::Piece*> lowestFirst;
    // Pieces with equal tops keep the order of the source, which keeps the bake repeatable.
    for (const NavSource::Piece& piece : source.pieces)
      lowestFirst.emplace(BoundsOf(piece).max.y, &piece);
    for (const auto& [top, piece] : lowestFirst) {
      piece->isConvex ? RasterizeFilled(*piece, solids) : Rasterize(*piece, solids);
    }
    // This filter makes low obstacles walkable, and the next two take away ledges and places
    // without headroom. Run after them, it could give back what they removed.
    rcFilterLowHangingWalkableObstacles(&context, climb, solids);
    rcFilterLedgeSpans(&context, headroom, climb, solids);
    rcFilterWalkableLowHeightSpans(&context, headroom, solids);

    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Rounded up to keep the whole radius free: 0.4 at a cell size of 0.25 is 1.6, hence 2 cells.
    const int clearance = static_cast<int>(std::ceil(source.agentRadius / source.cellSize));
    Require(rcBuildCompactHeightfield(&context, headroom, climb, solids, *ground),
            "the walkable ground could not be found");
    // Until now blocked ground had a code like any other area, so that it could cover what lies
    // beneath it. It must become unwalkable before the erosion, or agents would not keep their
    // radius away from it.
    std::replace(ground->areas, ground->areas + ground->spanCount, AreaCode(NavArea::Blocked),
                 RC_NULL_AREA);
    Require(rcErodeWalkableArea(&context, clearance, *ground), "there is too little memory");
    return ground;
  }

  Owned<rcPolyMesh> TracePolygons(rcCompactHeightfield& ground) {
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads what the one before has made, and the chain stops at the first failure.
    Require(rcBuildDistanceField(&context, ground) &&
                rcBuildRegions(&context, ground, 0, kSmallestIsland, kSmallestRegion) &&
                rcBuildContours(&context, ground, kEdgeError, kLongestEdge, *outlines) &&
                rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons),
            "the ground is too intricate for its cell size");
    Require(polygons->npolys > 0, "nothing is walkable");
    return polygons;
  }

  std::unique_ptr<dtNavMesh> Assemble(rcPolyMesh& polygons, rcPolyMeshDetail& heights) const {
    // Takes back the 1 that `AreaCode` added and sets the one flag that route filters test: code 3
    // becomes area 2 with flag 4. Done twice, it would shift the areas again.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << --polygons.areas[i];
    // Every third number is a height; 1.06 becomes 1.00.
    for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= kRecastLift;

    dtNavMeshCreateParams parts{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .bmin = {bounds.min.x, bounds.min.y - kCellHeight / 2, bounds.min.z},
        .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
        .walkableHeight = source.agentHeight,
        .walkableRadius = source.agentRadius,
        .walkableClimb = source.stepHeight,
        .cs = source.cellSize,
        .ch = kCellHeight,
        .buildBvTree = true};
    unsigned char* data = nullptr;
    int size = 0;
    auto mesh = std::make_unique<dtNavMesh>();
    // The data is a copy, so the Recast objects may go afterwards. The flag makes the mesh the
    // owner of the buffer.
    Require(dtCreateNavMeshData(&parts, &data, &size) &&
                dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)),
            "the ground has too many corners");
    return mesh;
  }

  // Held by reference, so the source must outlive the baker.
  const NavSource& source;
  /// In cells.
  const int headroom;
  const int climb;
  Bounds bounds;
  // Created with logging and timers off.
  rcContext context{false};
};

}  // namespace

std::unique_ptr<dtNavMesh> Bake(const NavSource& source) { return Baker(source).Run(); }

}  // namespace engine::navigation
