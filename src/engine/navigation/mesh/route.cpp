#include "engine/navigation/mesh/route.h"

#include <algorithm>
#include <utility>

namespace engine::navigation {
namespace {

constexpr int kMaxPolygons = 1024;
constexpr float kDestinationRange = 64;
constexpr float kShortcutRange = 30;
/// The view ahead hardly changes from frame to frame, and looking is half the cost of a step.
constexpr float kShortcutSpacing = 0.5f;
/// How much shorter than the whole way the straight line on from the near turns may come out, by
/// rounding alone.
constexpr float kRoundingDoubt = 1e-4f;
/// A way over sand must be this much shorter to be preferred.
constexpr float kSandCost = 3;
/// A walker that keeps this close to the straight line towards its next turn sees the same turns
/// as from where it looked for them, as every stretch of a shortest way is itself shortest. Only
/// a line that grazes another corner of the way, or a turn by next to nothing, could tell apart.
constexpr float kCornerDrift = 0.01f;
/// Near the turn the walker looks again, for it is about to drop it.
constexpr float kCornerMargin = 0.1f;

unsigned short FlagOf(NavArea area) { return 1 << static_cast<int>(area); }

}  // namespace

Route::Route(NavMesh& mesh, const dtQueryFilter& filter, const Spot& start)
    : mesh(mesh), filter(filter) {
  corridor.init(kMaxPolygons + 1);
  corridor.reset(start.polygon, &start.position.x);
}

void Route::SetAreas(std::span<const NavArea> areas) {
  filter = FilterFor(areas);
  cornersFirstPolygon = 0;
}

dtQueryFilter Route::FilterFor(std::span<const NavArea> areas) {
  dtQueryFilter filter;
  filter.setIncludeFlags(0);
  for (const NavArea area : areas) filter.setIncludeFlags(filter.getIncludeFlags() | FlagOf(area));
  filter.setAreaCost(static_cast<int>(NavArea::Sand), kSandCost);
  return filter;
}

bool Route::Plan(Vec3 target) {
  Clear();
  const dtPolyRef start = corridor.getFirstPoly();
  const std::optional<Spot> goal = mesh.Nearest(target, kDestinationRange, filter, start);
  if (!goal) return false;

  std::array<dtPolyRef, kMaxPolygons> polygons;
  int count = 0;
  mesh.Query().findPath(start, goal->polygon, corridor.getPos(), &goal->position.x, &filter,
                        polygons.data(), &count, kMaxPolygons);
  if (count == 0) return false;
  Vec3 end;
  mesh.Query().closestPointOnPoly(polygons[count - 1], &goal->position.x, &end.x, nullptr);
  corridor.setCorridor(&end.x, polygons.data(), count);
  destination = target;
  FindCorners();
  if (cornerCount > 1) TakeShortcut(end);
  return true;
}

void Route::Clear() {
  const Vec3 position = Position();
  corridor.reset(corridor.getFirstPoly(), &position.x);
  destination.reset();
  cornerCount = 0;
  knowsAllCorners = true;
  remainingDistance = 0;
}

std::span<const Vec3> Route::Corners() {
  if (!knowsAllCorners) FindCorners(corners.size());
  return NearCorners();
}

float Route::RemainingDistance() {
  if (!knowsAllCorners) FindCorners(corners.size());
  return remainingDistance;
}

// The way on from the last near turn is no shorter than the straight line to its end.
float Route::LeastRemainingDistance() const {
  return knowsAllCorners ? remainingDistance
                         : remainingDistance * (1 - kRoundingDoubt) - kRoundingDoubt;
}

bool Route::RemainsAtLeast(float distance) {
  return LeastRemainingDistance() >= distance || RemainingDistance() >= distance;
}

void Route::Slide(Vec3 point) {
  corridor.movePosition(&point.x, &mesh.Query(), &filter);
  if (!destination) return Clear();
  StillHasItsCorners() ? MeasureRemainingDistance() : FindCorners();
  if (cornerCount > 1 && Distance(Position(), lastShortcutFrom) > kShortcutSpacing) {
    TakeShortcut(corners[1]);
  }
}

bool Route::Jump(Vec3 point, float range) {
  const std::optional<Spot> spot = mesh.Nearest(point, range, filter);
  if (!spot) return false;
  corridor.reset(spot->polygon, &spot->position.x);
  if (destination) Plan(*destination);
  return true;
}

// The search goes from edge to edge and so bends where a walker would see a straight way.
void Route::TakeShortcut(Vec3 towards) {
  lastShortcutFrom = Position();
  dtQueryFilter firmGround = filter;
  firmGround.setExcludeFlags(FlagOf(NavArea::Sand));
  const float range = std::min(Distance(Position(), towards), kShortcutRange);
  pathBefore.assign(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
  corridor.optimizePathVisibility(&towards.x, range, &mesh.Query(), &firmGround);
  // Mostly the way was straight already, and the turns stand.
  if (!std::ranges::equal(pathBefore, std::span(corridor.getPath(), corridor.getPathCount()))) {
    FindCorners();
  }
}

void Route::FindCorners(size_t most) {
  std::array<unsigned char, std::tuple_size_v<decltype(corners)>> flags;
  std::array<dtPolyRef, flags.size()> polygons;
  cornerCount = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(),
                                     static_cast<int>(most), &mesh.Query(), &filter);
  knowsAllCorners = most == corners.size() ||
                    (cornerCount > 0 && (flags[cornerCount - 1] & DT_STRAIGHTPATH_END) != 0);
  // Turns too near to count are dropped, and may have left none of the near ones.
  if (cornerCount == 0 && !knowsAllCorners) return FindCorners(corners.size());
  cornersFrom = Position();
  cornersFirstPolygon = corridor.getFirstPoly();
  cornersPathCount = corridor.getPathCount();
  MeasureRemainingDistance();
}

bool Route::StillHasItsCorners() const {
  if (cornerCount == 0 || corridor.getFirstPoly() != cornersFirstPolygon ||
      corridor.getPathCount() != cornersPathCount) {
    return false;
  }
  const Vec2 line(corners[0].x - cornersFrom.x, corners[0].z - cornersFrom.z);
  const Vec2 gone(Position().x - cornersFrom.x, Position().z - cornersFrom.z);
  const float length = glm::length(line);
  if (length <= kCornerMargin) return false;
  const float along = glm::dot(gone, line) / length;
  const float aside = std::abs(gone.x * line.y - gone.y * line.x) / length;
  return along >= 0 && along <= length - kCornerMargin && aside <= kCornerDrift;
}

void Route::MeasureRemainingDistance() {
  remainingDistance = 0;
  Vec3 from = Position();
  for (const Vec3& corner : NearCorners())
    remainingDistance += Distance(std::exchange(from, corner), corner);
  remainingDistance += Distance(from, End());
}

}  // namespace engine::navigation
