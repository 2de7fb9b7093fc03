#include "engine/physics/simulation/intersection.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/CollisionShapes/btUniformScalingShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/simulation/geometry.h"
#include "engine/physics/simulation/triangle_mesh.h"

namespace engine::physics {
namespace {

/// A cast has arrived when this little is left between the shapes.
constexpr float kCastTolerance = 0.001f;
constexpr int kMaxCastRounds = 32;
/// Far more than the iterative search's error: a shape kept this far from a triangle's plane all
/// along its motion is never cast at it.
constexpr float kClearOfPlane = 0.01f;
/// Far more than the iterative search's error, in metres per metre of the shapes' reach.
constexpr double kOverlapDoubt = 1e-3;

/// The gap between two convex shapes, with the point of `b` nearest to `a` and its normal there.
/// Nothing when they overlap.
std::optional<Impact> Gap(const Placed& a, const Placed& b) {
  const btTransform placeA = ToBullet(a.pose);
  btGjkEpaSolver2::sResults cores;
  if (!btGjkEpaSolver2::Distance(&AsConvex(a.geometry), placeA, &AsConvex(b.geometry),
                                 ToBullet(b.pose), btVector3(0, 1, 0), cores)) {
    return std::nullopt;
  }
  const float gap = cores.distance - a.geometry.getMargin() - b.geometry.getMargin();
  if (gap <= 0) return std::nullopt;
  const Vec3 normal = FromBullet(placeA.getBasis() * cores.normal);
  return Impact{gap, FromBullet(cores.witnesses[1]) + normal * b.geometry.getMargin(), normal};
}

/// The nearest point of a triangle to `point`.
glm::dvec3 ClosestOnTriangle(glm::dvec3 point, glm::dvec3 a, glm::dvec3 b, glm::dvec3 c) {
  const glm::dvec3 ab = b - a, ac = c - a, ap = point - a;
  const double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const glm::dvec3 bp = point - b;
  const double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const glm::dvec3 cp = point - c;
  const double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  const double denominator = 1 / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// How far the centre of a sphere is from the core of a sphere, a box or a triangle: the shape less
/// its margin, which is what the iterative search measures. Nothing for other shapes.
std::optional<double> CoreDistance(Vec3 center, const Placed& other) {
  const glm::dvec3 local(other.pose.ToLocal(center));
  switch (other.geometry.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return glm::length(local);
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(other.geometry);
      const glm::dvec3 half(FromBullet(box.getHalfExtentsWithoutMargin()));
      return glm::length(local - glm::clamp(local, -half, half));
    }
    case TRIANGLE_SHAPE_PROXYTYPE: {
      const auto& triangle = static_cast<const btTriangleShape&>(other.geometry);
      const auto corner = [&](int i) { return glm::dvec3(FromBullet(triangle.m_vertices1[i])); };
      return glm::length(local - ClosestOnTriangle(local, corner(0), corner(1), corner(2)));
    }
    default:
      return std::nullopt;
  }
}

bool AreBoxes(const Placed& a, const Placed& b) {
  return a.geometry.getShapeType() == BOX_SHAPE_PROXYTYPE &&
         b.geometry.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

/// How far apart the cores of two boxes stay, at the least, while `a` moves by `motion`: the widest
/// gap along the fifteen axes that can part two boxes. Below zero, the cores overlap throughout by
/// at least as much. Also how much doubt the iterative search leaves about such boxes.
///
/// `isEnough(gap, doubt)` tells a gap that answers the caller's question, as growing it could
/// not change that answer: the search stops at the first axis that gives one, trying the boxes'
/// own axes first, which part most boxes.
template <class IsEnough>
std::pair<double, double> WidestGapOfBoxes(const Placed& a, Vec3 motion, const Placed& b,
                                           IsEnough isEnough) {
  const auto& boxA = static_cast<const btBoxShape&>(a.geometry);
  const auto& boxB = static_cast<const btBoxShape&>(b.geometry);
  const glm::dvec3 halfA(FromBullet(boxA.getHalfExtentsWithoutMargin()));
  const glm::dvec3 halfB(FromBullet(boxB.getHalfExtentsWithoutMargin()));
  const glm::dmat3 axesA = glm::mat3_cast(glm::dquat(a.pose.rotation));
  const glm::dmat3 axesB = glm::mat3_cast(glm::dquat(b.pose.rotation));
  const glm::dvec3 from = glm::dvec3(b.pose.position) - glm::dvec3(a.pose.position);
  const glm::dvec3 to = from - glm::dvec3(motion);
  const double reach = a.geometry.getMargin() + b.geometry.getMargin();
  const double size = std::max({halfA.x, halfA.y, halfA.z, halfB.x, halfB.y, halfB.z});
  const double doubt = kOverlapDoubt * (1 + reach + size);

  double widest = -kInfinity;
  // True once the gap found so far is enough.
  const auto measure = [&](glm::dvec3 axis) {
    const double length = glm::length(axis);
    if (length < 1e-9) return false;
    axis /= length;
    double radius = 0;
    for (int i = 0; i < 3; ++i) {
      radius += halfA[i] * std::abs(glm::dot(axis, axesA[i])) +
                halfB[i] * std::abs(glm::dot(axis, axesB[i]));
    }
    const double start = glm::dot(axis, from), end = glm::dot(axis, to);
    const double nearest = start * end <= 0 ? 0 : std::min(std::abs(start), std::abs(end));
    widest = std::max(widest, nearest - radius);
    return isEnough(widest - reach, doubt);
  };
  const auto search = [&] {
    for (int i = 0; i < 3; ++i) {
      if (measure(axesA[i]) || measure(axesB[i])) return;
    }
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        if (measure(glm::cross(axesA[i], axesB[j]))) return;
      }
    }
  };
  search();
  return {widest - reach, doubt};
}

/// Whether the core of box `outer` holds the centre of box `inner` so deep that the cores overlap
/// along every axis by far more than the doubt of the search for their gap, which then need not
/// run. Within a depth d of the centre, the core of `outer` reaches at least d along any axis,
/// and `inner` reaches at least its smallest half size from its centre.
bool HoldsCenterOf(const Placed& outer, const Placed& inner) {
  const glm::dvec3 halfOuter(
      FromBullet(static_cast<const btBoxShape&>(outer.geometry).getHalfExtentsWithoutMargin()));
  const glm::dvec3 halfInner(
      FromBullet(static_cast<const btBoxShape&>(inner.geometry).getHalfExtentsWithoutMargin()));
  const glm::dvec3 center = glm::conjugate(glm::dquat(outer.pose.rotation)) *
                            (glm::dvec3(inner.pose.position) - glm::dvec3(outer.pose.position));
  const glm::dvec3 depths = halfOuter - glm::abs(center);
  const double depth = std::min({depths.x, depths.y, depths.z});
  const double reach = outer.geometry.getMargin() + inner.geometry.getMargin();
  const double size =
      std::max({halfOuter.x, halfOuter.y, halfOuter.z, halfInner.x, halfInner.y, halfInner.z});
  const double overlap = std::min({halfInner.x, halfInner.y, halfInner.z}) + depth;
  return depth > 0 && overlap > reach + 10 * kOverlapDoubt * (1 + reach + size);
}

/// Whether two boxes overlap, where that is clear by more than the error of `Gap`'s iterative
/// search. Their cores are apart by at least their gap along any axis, and they overlap when the
/// cores overlap along each of the axes that can part them.
std::optional<bool> ClearlyOverlapBoxes(const Placed& a, const Placed& b) {
  if (HoldsCenterOf(b, a) || HoldsCenterOf(a, b)) return true;
  const auto isApart = [](double gap, double doubt) { return gap > doubt; };
  const auto [gap, doubt] = WidestGapOfBoxes(a, Vec3(0), b, isApart);
  const double reach = a.geometry.getMargin() + b.geometry.getMargin();
  if (isApart(gap, doubt)) return false;
  if (gap + reach < -doubt) return true;
  return std::nullopt;
}

/// Whether a sphere and a sphere, box or triangle overlap, or two boxes, where that is clear by
/// more than the error of `Gap`'s iterative search, which then need not run. Nothing where it is
/// not clear.
std::optional<bool> ClearlyOverlap(const Placed& a, const Placed& b) {
  const bool isSphere = a.geometry.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
  if (!isSphere) {
    if (AreBoxes(a, b)) return ClearlyOverlapBoxes(a, b);
    return b.geometry.getShapeType() == SPHERE_SHAPE_PROXYTYPE ? ClearlyOverlap(b, a)
                                                               : std::nullopt;
  }
  const std::optional<double> distance = CoreDistance(a.pose.position, b);
  if (!distance) return std::nullopt;
  const double reach = a.geometry.getMargin() + b.geometry.getMargin();
  const double doubt = kOverlapDoubt * (1 + reach);
  if (*distance < reach - doubt) return true;
  if (*distance > reach + doubt) return false;
  return std::nullopt;
}

bool Overlaps(const Placed& a, const Placed& b) {
  const std::optional<bool> clearly = ClearlyOverlap(a, b);
  return clearly ? *clearly : !Gap(a, b);
}

/// Calls `visit` with a convex shape itself, or with each triangle of a mesh near `region`.
template <class Visit>
void ForEachConvexPiece(const Placed& whole, const Bounds& region, Visit visit) {
  if (whole.geometry.isConvex()) return visit(whole);
  ForEachTriangle(whole, region, [&](const btVector3* corners) {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    visit(Placed{triangle, whole.pose});
  });
}

/// Advances by the gap along its normal, which can never overshoot, until the shapes meet.
std::optional<Impact> CastConvex(const Placed& moving, Vec3 direction, float length,
                                 const Placed& target) {
  std::optional<Impact> impact;
  float travelled = 0;
  for (int round = 0; round < kMaxCastRounds; ++round) {
    const std::optional<Impact> gap =
        Gap({moving.geometry, moving.pose.Moved(direction * travelled)}, target);
    if (!gap) break;
    const float closing = -Dot(direction, gap->normal);
    if (closing < 1e-4f) return std::nullopt;
    travelled += (gap->distance - kCastTolerance / 2) / closing;
    if (travelled > length) return std::nullopt;
    impact = Impact{std::max(travelled, 0.0f), gap->point, gap->normal};
    if (gap->distance < kCastTolerance) break;
  }
  return impact;
}

/// The point of a convex shape's core furthest along `direction`, in its own space. For the scaled
/// box that a fast body casts, this is Bullet's own answer, reckoned without its virtual calls.
Vec3 SupportOfCore(const btConvexShape& convex, const btVector3& direction) {
  if (convex.getShapeType() == UNIFORM_SCALING_SHAPE_PROXYTYPE) {
    const auto& scaled = static_cast<const btUniformScalingShape&>(convex);
    if (scaled.getChildShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      const btVector3& half =
          static_cast<const btBoxShape*>(scaled.getChildShape())->getHalfExtentsWithoutMargin();
      return FromBullet(btVector3(btFsels(direction.x(), half.x(), -half.x()),
                                  btFsels(direction.y(), half.y(), -half.y()),
                                  btFsels(direction.z(), half.z(), -half.z())) *
                        scaled.getUniformScalingFactor());
    }
  }
  return FromBullet(convex.localGetSupportVertexWithoutMarginNonVirtual(direction));
}

/// The half size of a box, or of the scaled box that a fast body casts, without its margin.
std::optional<Vec3> HalfSizeOfCore(const btConvexShape& convex) {
  if (convex.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return FromBullet(static_cast<const btBoxShape&>(convex).getHalfExtentsWithoutMargin());
  }
  if (convex.getShapeType() != UNIFORM_SCALING_SHAPE_PROXYTYPE) return std::nullopt;
  const auto& scaled = static_cast<const btUniformScalingShape&>(convex);
  if (scaled.getChildShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
  const btVector3& half =
      static_cast<const btBoxShape*>(scaled.getChildShape())->getHalfExtentsWithoutMargin();
  return FromBullet(half * scaled.getUniformScalingFactor());
}

/// Tells which triangles of a mesh a convex shape is sure to miss as it moves, so that it is cast
/// only at the others. What depends on the shape alone is reckoned once for all the triangles.
class TriangleScreen {
 public:
  TriangleScreen(const Placed& moving, const Pose& mesh)
      : moving(moving),
        convex(AsConvex(moving.geometry)),
        toLocal(glm::conjugate(moving.pose.rotation)),
        clearance(moving.geometry.getMargin() + kClearOfPlane),
        isMeshInPlace(mesh == Pose{}),
        core(HalfSizeOfCore(convex)),
        axes(glm::mat3_cast(moving.pose.rotation)) {
    if (!core) return;
    half = *core + moving.geometry.getMargin();
    for (int j = 0; j < 3; ++j) {
      worldReach[j] = std::abs(axes[0][j]) * half[0] + std::abs(axes[1][j]) * half[1] +
                      std::abs(axes[2][j]) * half[2];
    }
  }

  /// Of a triangle with these corners in the space of a mesh placed at `mesh`.
  bool Misses(Vec3 motion, const btVector3* triangle, const Pose& mesh) const {
    Vec3 corners[3];
    for (int i = 0; i < 3; ++i) {
      // Turning by no rotation and moving by nothing gives the very same numbers.
      const Vec3 corner = FromBullet(triangle[i]);
      corners[i] = isMeshInPlace ? corner : mesh.ToWorld(corner);
    }
    return StaysClearOfPlane(motion, corners) || StaysApart(motion, corners);
  }

 private:
  /// Whether the shape stays on one side of the triangle's plane, well clear of it: the cheap
  /// answer to most casts over a floor, where the shape keeps above it.
  bool StaysClearOfPlane(Vec3 motion, const Vec3 (&corners)[3]) const {
    const Vec3 first = corners[0];
    const Vec3 across = Cross(corners[1] - first, corners[2] - first);
    const float area = Length(across);
    if (!(area > 1e-9f)) return false;
    const Vec3 normal = across / area;
    // The height of the shape's core over the plane at its furthest point along `side`.
    const auto reach = [&](Vec3 side) {
      const Vec3 local = SupportOfCore(convex, ToBullet(toLocal * side));
      return Dot(moving.pose.ToWorld(local) - first, normal);
    };
    const float drift = Dot(motion, normal);
    const float lowest = reach(-normal);
    if (std::min(lowest, lowest + drift) > clearance) return true;
    const float highest = reach(normal);
    return std::max(highest, highest + drift) < -clearance;
  }

  /// Whether a box stays apart from the triangle along one of its own axes or the world's, by so
  /// much that the iterative cast, stepping by at least that gap each round, is sure to pass the
  /// end of the motion within its rounds and find nothing. This answers the casts at the triangles
  /// beside a shape, whose planes may well run through it.
  bool StaysApart(Vec3 motion, const Vec3 (&world)[3]) const {
    if (!core) return false;
    Vec3 corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = world[i] - moving.pose.position;
    const float needed = Length(motion) / kMaxCastRounds + kCastTolerance + kClearOfPlane;
    const auto isApartAlong = [&](Vec3 axis, float reach) {
      float low = Dot(corners[0], axis), high = low;
      for (int i = 1; i < 3; ++i) {
        const float along = Dot(corners[i], axis);
        low = std::min(low, along);
        high = std::max(high, along);
      }
      const float drift = Dot(motion, axis);
      return low - (reach + std::max(drift, 0.0f)) > needed ||
             (std::min(drift, 0.0f) - reach) - high > needed;
    };
    for (int k = 0; k < 3; ++k) {
      if (isApartAlong(axes[k], half[k])) return true;
    }
    for (int j = 0; j < 3; ++j) {
      Vec3 axis(0);
      axis[j] = 1;
      if (isApartAlong(axis, worldReach[j])) return true;
    }
    return false;
  }

  const Placed& moving;
  const btConvexShape& convex;
  Quat toLocal;
  float clearance;
  bool isMeshInPlace;
  std::optional<Vec3> core;
  glm::mat3 axes;
  Vec3 half{0};
  Vec3 worldReach{0};
};

/// Whether a box moved by `motion` stays so far from another that the iterative cast, stepping by
/// at least that gap each round, is sure to pass the end of the motion within its rounds and find
/// nothing.
bool StaysClearOfBox(const Placed& moving, Vec3 motion, const Placed& target) {
  const float needed = Length(motion) / kMaxCastRounds + kCastTolerance;
  const auto isClear = [&](double gap, double doubt) { return gap - doubt > needed; };
  const auto [gap, doubt] = WidestGapOfBoxes(moving, motion, target, isClear);
  return isClear(gap, doubt);
}

Vec3 HalfSizeOfBox(const btCollisionShape& box) {
  return FromBullet(static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin());
}

/// Solved directly, as wheels ride on boxes and would feel the error of an iterative cast.
std::optional<Impact> CastRayAtBox(const Path& ray, Vec3 halfSize) {
  Impact entry{-kInfinity, {}, {}};
  float exit = ray.length;
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    if (std::abs(speed) < 1e-9f) {
      if (std::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float face = halfSize[axis] * Sign(speed);
    const float near = (-face - ray.origin[axis]) / speed;
    exit = std::min(exit, (face - ray.origin[axis]) / speed);
    if (near <= entry.distance) continue;
    entry = {near, {}, Vec3(0)};
    entry.normal[axis] = -Sign(speed);
  }
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

std::optional<Impact> CastRayAtMesh(const Path& ray, const btCollisionShape& geometry) {
  struct Nearest : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    std::optional<Vec3> normal;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
      normal = FromBullet(hitNormal);
      return fraction;
    }
  } nearest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * ray.length),
            btTriangleRaycastCallback::kF_FilterBackfaces);

  // The ray walk changes nothing, but Bullet's is not declared const.
  auto& mesh = const_cast<TriangleMesh&>(static_cast<const TriangleMesh&>(geometry));
  mesh.CastRay(nearest, nearest.m_from, nearest.m_to);
  if (!nearest.normal) return std::nullopt;
  return Impact{nearest.m_hitFraction * ray.length, {}, *nearest.normal};
}

std::optional<Impact> CastRayInOwnSpace(const Path& ray, const btCollisionShape& geometry) {
  if (geometry.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return CastRayAtBox(ray, HalfSizeOfBox(geometry));
  }
  if (!geometry.isConvex()) return CastRayAtMesh(ray, geometry);
  const btSphereShape dot(0);
  return CastConvex({dot, {ray.origin}}, ray.direction, ray.length, {geometry, {}});
}

}  // namespace

bool Overlap(const Placed& a, const Placed& b) {
  if (!a.geometry.isConvex()) return b.geometry.isConvex() && Overlap(b, a);
  bool found = false;
  ForEachConvexPiece(b, BoundsOf(a.geometry, a.pose),
                     [&](const Placed& piece) { found = found || Overlaps(a, piece); });
  return found;
}

// A collider that lies in place, as a track's meshes do, is hit in its own space as it stands.
std::optional<Impact> CastRay(const Path& ray, const Placed& target) {
  const bool isInPlace = target.pose == Pose{};
  const Path local = isInPlace
                         ? ray
                         : Path{target.pose.ToLocal(ray.origin),
                                glm::conjugate(target.pose.rotation) * ray.direction, ray.length};
  const std::optional<Impact> impact = CastRayInOwnSpace(local, target.geometry);
  if (!impact) return std::nullopt;
  return Impact{impact->distance, ray.origin + ray.direction * impact->distance,
                isInPlace ? impact->normal : target.pose.rotation * impact->normal};
}

std::optional<Impact> CastShape(const Placed& moving, Vec3 direction, float length,
                                const Placed& target) {
  return CastShape(moving, BoundsOf(moving.geometry, moving.pose), direction, length, target);
}

std::optional<Impact> CastShape(const Placed& moving, const Bounds& bounds, Vec3 direction,
                                float length, const Placed& target) {
  if (!moving.geometry.isConvex()) return std::nullopt;
  std::optional<Impact> first;
  const Bounds region = Swept(bounds, direction * length);
  if (target.geometry.isConvex()) {
    if (AreBoxes(moving, target) && StaysClearOfBox(moving, direction * length, target)) {
      return std::nullopt;
    }
    return CastConvex(moving, direction, length, target);
  }
  // Most triangles are screened out, before they are made into shapes.
  const TriangleScreen screen(moving, target.pose);
  ForEachTriangle(target, region, [&](const btVector3* corners) {
    const float limit = first ? first->distance : length;
    if (screen.Misses(direction * limit, corners, target.pose)) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    if (const auto impact = CastConvex(moving, direction, limit, {triangle, target.pose})) {
      first = impact;
    }
  });
  return first;
}

Vec3 ClosestPoint(const Placed& target, Vec3 point) {
  if (target.geometry.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const Vec3 halfSize = HalfSizeOfBox(target.geometry);
    return target.pose.ToWorld(glm::clamp(target.pose.ToLocal(point), -halfSize, halfSize));
  }
  const btSphereShape dot(0);
  Impact nearest{kInfinity, point, {}};
  ForEachConvexPiece(target, BoundsOf(target.geometry, target.pose), [&](const Placed& piece) {
    const Impact gap = Gap({dot, {point}}, piece).value_or(Impact{0, point, {}});
    if (gap.distance < nearest.distance) nearest = gap;
  });
  return nearest.point;
}

}  // namespace engine::physics
