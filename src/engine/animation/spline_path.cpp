/*
 * Turns points into a chain of nodes and answers queries on the straight segments between them.
 * The constructor drops repeated points, AddSpan lays nodes from one point to the next, and
 * Measure adds up distances and wraps the segments in spheres, first by run and then by group of
 * runs. Evaluation finds a segment by distance, projection finds the nearest one with the help of
 * the spheres, and both end in SampleSegment. Whatever moves nodes has to call Measure again, or
 * distances and spheres no longer fit.
 */
#include "engine/animation/spline_path.h"

namespace engine {
namespace {

// The length of chord for each step of a smooth span, within the limits below: a chord of 20 gets
// 40 steps, one of 2 gets 16 instead of 4.
constexpr float kNodeSpacing = 0.5f;
constexpr float kFewestSteps = 16;
constexpr float kMostSteps = 256;
constexpr size_t kSegmentsPerRun = 32;
constexpr size_t kRunsPerGroup = 8;
/// Widens a group's spheres by more than the rounding of the distances that are measured to them.
constexpr float kGroupMargin = 1e-3f;
constexpr float kSamePlace = 1e-4f;

std::vector<SplinePoint> WithoutBanking(std::span<const Vec3> positions) {
  std::vector<SplinePoint> points;
  for (const Vec3& position : positions) points.push_back({position});
  return points;
}

std::vector<SplinePoint> WithoutRepeats(std::span<const SplinePoint> points, bool closed) {
  // Neighbours this close are merged, since a gap of zero would make CentripetalVelocity divide by
  // zero and leave a straight span without direction.
  const auto samePlace = [](const SplinePoint& a, const SplinePoint& b) {
    return Distance(a.position, b.position) < kSamePlace;
  };
  std::vector<SplinePoint> kept;
  std::ranges::unique_copy(points, std::back_inserter(kept), samePlace);
  // A closed path joins its ends itself, so a square written with its first corner again at the
  // end keeps four points.
  if (closed && kept.size() > 1 && samePlace(kept.front(), kept.back())) kept.pop_back();
  return kept;
}

/// Beyond its ends an open path goes straight on.
Vec3 PositionAt(std::span<const SplinePoint> points, int index, bool closed) {
  const int count = static_cast<int>(points.size());
  // Adding `count` keeps the remainder from going negative: of four points, index -1 is the last
  // and 5 the second.
  if (closed) return points[(index + count) % count].position;
  // Mirrors the neighbour across the end point: ends at 0 and 2 give -2 before the start.
  if (index < 0) return points[0].position * 2.0f - points[1].position;
  if (index >= count) return points[count - 1].position * 2.0f - points[count - 2].position;
  return points[index].position;
}

// The velocity at the middle point when the time between points is the square root of their
// distance, which keeps curves tame where spacing is uneven. Points at 0, 1 and 5 give 1 - 5/3 +
// 4/2 = 4/3. The three points must differ from their neighbours.
Vec3 CentripetalVelocity(Vec3 before, Vec3 at, Vec3 after) {
  const float in = std::sqrt(Distance(before, at));
  const float out = std::sqrt(Distance(at, after));
  return (at - before) / in - (after - before) / (in + out) + (after - at) / out;
}

/// A cubic given by its ends and the velocities there.
struct Hermite {
  Vec3 from;
  Vec3 to;
  Vec3 leaving;
  Vec3 arriving;

  Vec3 Position(float t) const {
    // The second term vanishes at 0 and 1, so the curve meets its end points and neighbouring
    // spans join.
    return glm::mix(from, to, t * t * (3 - 2 * t)) +
           (leaving * (1 - t) - arriving * t) * (t * (1 - t));
  }

  Vec3 Velocity(float t) const {
    return (to - from) * (6 * t * (1 - t)) + leaving * ((1 - t) * (1 - 3 * t)) +
           arriving * (t * (3 * t - 2));
  }
};

}  // namespace

SplinePath::SplinePath(std::span<const SplinePoint> points, bool closed, Shape shape)
    : closed(closed) {
  const std::vector<SplinePoint> distinct = WithoutRepeats(points, closed);
  const int count = static_cast<int>(distinct.size());
  // A single point has no direction or length of its own; it is kept so that queries can return
  // its position.
  if (count == 1) nodes.push_back({distinct[0].position, kForward, distinct[0].bank, 0});
  if (count < 2) return;
  // Four points make three spans when open and four when closed, the last leading back to the
  // first.
  for (int index = 0; index < (closed ? count : count - 1); ++index) {
    AddSpan(distinct, index, shape);
  }
  Measure();
}

SplinePath::SplinePath(std::span<const Vec3> positions, bool closed, Shape shape)
    : SplinePath(WithoutBanking(positions), closed, shape) {}

void SplinePath::AddSpan(std::span<const SplinePoint> points, int index, Shape shape) {
  const SplinePoint& from = points[index];
  const SplinePoint& to = points[(index + 1) % points.size()];
  const Vec3 chord = to.position - from.position;
  if (shape == Shape::Straight) {
    // Both ends are added for each span, so a corner is two nodes in one place with different
    // directions, and the turn stays sharp. The segment between them has no length.
    nodes.push_back({from.position, Normalized(chord), from.bank, 0});
    nodes.push_back({to.position, Normalized(chord), to.bank, 0});
    return;
  }

  const float length = glm::length(chord);
  const Vec3 before = PositionAt(points, index - 1, closed);
  const Vec3 after = PositionAt(points, index + 2, closed);
  // The velocities are per unit of root distance; multiplying by the root of this chord makes them
  // fit t from 0 to 1.
  const Hermite curve{from.position, to.position,
                      CentripetalVelocity(before, from.position, to.position) * std::sqrt(length),
                      CentripetalVelocity(from.position, to.position, after) * std::sqrt(length)};
  const int steps = static_cast<int>(std::clamp(length / kNodeSpacing, kFewestSteps, kMostSteps));
  // Later spans skip step 0, which is the last node of the span before.
  for (int step = nodes.empty() ? 0 : 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    // Easing the bank makes its change level out at each point instead of breaking there.
    const float bank = Lerp(from.bank, to.bank, glm::smoothstep(0.0f, 1.0f, t));
    nodes.push_back({curve.Position(t), Normalized(curve.Velocity(t)), bank, 0});
  }
}

void SplinePath::Measure() {
  for (size_t i = 1; i < nodes.size(); ++i) {
    nodes[i].distance = nodes[i - 1].distance + Distance(nodes[i - 1].position, nodes[i].position);
  }
  runs.clear();
  // Runs count segments, not nodes, and share the node where they meet: 70 segments make runs of
  // 32, 32 and 6.
  for (size_t first = 0; first + 1 < nodes.size(); first += kSegmentsPerRun) {
    const size_t last = std::min(first + kSegmentsPerRun, nodes.size() - 1);
    Bounds bounds;
    for (size_t i = first; i <= last; ++i) bounds.Add(nodes[i].position);
    // Half the diagonal of the box reaches its corners, so the sphere holds every node of the run
    // and the segments between them.
    runs.push_back({bounds.Center(), glm::length(bounds.Size()) / 2});
  }
  groups.clear();
  for (size_t first = 0; first < runs.size(); first += kRunsPerGroup) {
    const size_t end = std::min(first + kRunsPerGroup, runs.size());
    Bounds bounds;
    for (size_t run = first; run < end; ++run) bounds.Add(runs[run].center);
    Group group{bounds.Center(), 0, 0};
    for (size_t run = first; run < end; ++run) {
      const float apart = Distance(group.center, runs[run].center);
      group.centersRadius = std::max(group.centersRadius, apart);
      // The two radii serve different passes: `centersRadius` bounds the runs' centres for
      // FindLikeliestRun, `radius` their whole spheres for FindNearest.
      group.radius = std::max(group.radius, apart + runs[run].radius);
    }
    group.centersRadius = group.centersRadius * (1 + kGroupMargin) + kGroupMargin;
    group.radius = group.radius * (1 + kGroupMargin) + kGroupMargin;
    groups.push_back(group);
  }
}

SplineSample SplinePath::Evaluate(double fraction) const {
  return EvaluateAtDistance(nodes.empty() ? 0 : fraction * nodes.back().distance);
}

SplineSample SplinePath::EvaluateAtDistance(double distance) const {
  if (Length() == 0) return OnlyPoint();
  const double length = nodes.back().distance;
  if (!std::isfinite(distance)) distance = 0;
  // A distance of exactly the length stays at the end rather than wrapping to 0; on a length of
  // 10, 12 becomes 2.
  if (closed && (distance < 0 || distance > length)) {
    distance -= std::floor(distance / length) * length;
  }
  distance = std::clamp(distance, 0.0, length);

  // The first and last nodes are left out of the search, so there is a segment on either outcome.
  // With nodes at 0, 1 and 3, distance 0 lands in the first segment and 3 at the end of the
  // second.
  const auto end =
      std::ranges::upper_bound(nodes.begin() + 1, nodes.end() - 1, distance, {}, &Node::distance);
  const size_t segment = end - nodes.begin() - 1;
  const double start = nodes[segment].distance;
  const double span = end->distance - start;
  return SampleSegment(segment, span > 0 ? (distance - start) / span : 0);
}

SplineSample SplinePath::Project(Vec3 point) const {
  if (Length() == 0) return OnlyPoint();
  const Nearest nearest = FindNearest(point);
  SplineSample sample = SampleSegment(nearest.segment, nearest.along);
  // The end of a closed path is its start, and that place is reported as 0 only.
  if (closed && sample.fraction >= 1) sample.fraction = 0;
  return sample;
}

// Gives the fraction of Project without working out a position and directions.
double SplinePath::ProjectFraction(Vec3 point) const {
  if (Length() == 0) return OnlyPoint().fraction;
  const Nearest nearest = FindNearest(point);
  const double fraction = std::lerp(nodes[nearest.segment].distance,
                                    nodes[nearest.segment + 1].distance, nearest.along) /
                          nodes.back().distance;
  return closed && fraction >= 1 ? 0 : fraction;
}

// The run whose centre is nearest, and of equals the first, is searched first so that the
// others can be skipped by their spheres. The groups skip whole stretches of runs in both passes
// without changing which runs are searched, in which order.
SplinePath::Nearest SplinePath::FindNearest(Vec3 point) const {
  const size_t likeliest = FindLikeliestRun(point);
  Nearest nearest;
  SearchRun(likeliest, point, nearest);

  // No run farther away than this plus its own radius can hold a nearer point: with a reach of 2
  // and a radius of 3, a centre beyond 5 is passed over.
  const float reach = static_cast<float>(std::sqrt(nearest.distanceSquared));
  for (size_t group = 0; group < groups.size(); ++group) {
    const float groupLimit = reach + groups[group].radius;
    if (LengthSquared(groups[group].center - point) > groupLimit * groupLimit) continue;
    const size_t end = std::min((group + 1) * kRunsPerGroup, runs.size());
    for (size_t run = group * kRunsPerGroup; run < end; ++run) {
      const float limit = reach + runs[run].radius;
      if (run != likeliest && LengthSquared(runs[run].center - point) <= limit * limit) {
        SearchRun(run, point, nearest);
      }
    }
  }
  return nearest;
}

size_t SplinePath::FindLikeliestRun(Vec3 point) const {
  size_t likeliest = 0;
  float nearestSquared = kInfinity;
  for (size_t group = 0; group < groups.size(); ++group) {
    const float reach = std::sqrt(LengthSquared(groups[group].center - point));
    // No centre in the group can be closer than this, so the group is skipped once a nearer centre
    // is known.
    const float closest = std::max(0.0f, reach - groups[group].centersRadius);
    if (closest * closest > nearestSquared) continue;
    const size_t end = std::min((group + 1) * kRunsPerGroup, runs.size());
    for (size_t run = group * kRunsPerGroup; run < end; ++run) {
      const float toCenter = LengthSquared(runs[run].center - point);
      if (toCenter < nearestSquared) {
        nearestSquared = toCenter;
        likeliest = run;
      }
    }
  }
  return likeliest;
}

void SplinePath::SearchRun(size_t run, Vec3 point, Nearest& nearest) const {
  const size_t end = std::min((run + 1) * kSegmentsPerRun, nodes.size() - 1);
  for (size_t segment = run * kSegmentsPerRun; segment < end; ++segment) {
    const glm::dvec3 start = nodes[segment].position;
    const glm::dvec3 step = glm::dvec3(nodes[segment + 1].position) - start;
    const glm::dvec3 toPoint = glm::dvec3(point) - start;
    const double stepSquared = glm::dot(step, step);
    // The doubled nodes at the corners of straight paths give such segments, which would divide by
    // zero.
    if (stepSquared == 0) continue;
    // From (0, 0) to (4, 0), the point (1, 2) gives 4 / 16 = 0.25 along and a squared distance of
    // 4. The clamp keeps the foot within the segment.
    const double along = std::clamp(glm::dot(toPoint, step) / stepSquared, 0.0, 1.0);
    const glm::dvec3 gap = toPoint - step * along;
    const double distanceSquared = glm::dot(gap, gap);
    // Only a strictly smaller distance replaces the find, so of equals the one searched first
    // stays.
    if (distanceSquared < nearest.distanceSquared) nearest = {distanceSquared, segment, along};
  }
}

SplineSample SplinePath::SampleSegment(size_t segment, double along) const {
  const Node& from = nodes[segment];
  const Node& to = nodes[segment + 1];
  const float t = static_cast<float>(along);
  Vec3 forward = Normalized(Lerp(from.forward, to.forward, t));
  // Opposite directions can cancel each other out halfway; the segment's own direction then stands
  // in.
  if (forward == Vec3(0)) forward = Normalized(to.position - from.position);

  Vec3 level = Normalized(ProjectOnPlane(kUp, forward));
  // A path going straight up or down has no level "up", so a fixed horizontal one is used.
  if (level == Vec3(0)) level = -kForward;
  // The bank turns "up" around the forward direction: 0 leaves it level, 90 degrees gives
  // Cross(level, forward).
  const float bank = Radians(Lerp(from.bank, to.bank, t));
  return {.position = Lerp(from.position, to.position, t),
          .forward = forward,
          .up = level * std::cos(bank) + Cross(level, forward) * std::sin(bank),
          .fraction = std::lerp(from.distance, to.distance, along) / nodes.back().distance};
}

SplineSample SplinePath::OnlyPoint() const {
  return {.position = nodes.empty() ? Vec3(0) : nodes.front().position};
}

SplinePath SplinePath::Transformed(const Mat4& matrix) const {
  SplinePath moved = *this;
  for (Node& node : moved.nodes) {
    // The 1 lets the matrix move positions; the 0 below keeps its translation out of directions.
    node.position = matrix * Vec4(node.position, 1);
    node.forward = Normalized(matrix * Vec4(node.forward, 0));
  }
  // Scaling changes lengths, so the copied distances and spheres have to be worked out anew.
  moved.Measure();
  return moved;
}

}  // namespace engine
