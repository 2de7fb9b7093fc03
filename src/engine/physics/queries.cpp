/*
 * Answers casts and overlap tests from the simulation's index of shapes, synced with the scene
 * first. Arguments become a finite path or a placed volume, the index offers the shapes nearby,
 * and a Filter and an exact test decide which count. Casts for the nearest hit shorten their path
 * as they go, while RaycastAll keeps it whole and sorts its hits. Overlaps are sorted by shape id.
 */
#include "engine/physics/queries.h"

#include <algorithm>
#include <array>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

const ShapeIndex& CurrentIndex() { return PhysicsWorld::Get().Synced().Index(); }

struct Filter {
  LayerMask layers;
  Triggers triggers;
  // Set by Sweep, so that a body does not meet its own colliders.
  const Body* skipped = nullptr;

  ShapeIndex::Kinds Kinds() const {
    return triggers == Triggers::Include ? ShapeIndex::Kinds::All : ShapeIndex::Kinds::Solid;
  }

  bool Passes(const Shape& shape) const {
    return layers.Contains(shape.traits.layer) && (!skipped || shape.body != skipped) &&
           (triggers == Triggers::Include || !shape.traits.isTrigger);
  }
};

/// A path of finite length. None where the numbers describe no way at all.
std::optional<Path> PathFrom(Vec3 origin, Vec3 direction, float maxDistance) {
  // Written as a negation so that a NaN distance is turned away too; `maxDistance <= 0` would let
  // it through.
  if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return std::nullopt;
  const Vec3 heading = Normalized(direction);
  // A direction without length normalises to zero and leads nowhere.
  if (heading == Vec3(0)) return std::nullopt;
  // This is what makes the default infinite distance usable: if FarthestFrom gives 120, infinity
  // becomes 120 and 30 stays 30.
  return Path{origin, heading, std::min(maxDistance, CurrentIndex().FarthestFrom(origin))};
}

RaycastHit HitOn(const Shape& shape, const Impact& impact) {
  return {shape.collider, shape.collider->AttachedBody(), impact.point, impact.normal,
          impact.distance};
}

/// The nearest of the impacts that `cast` finds on the shapes along the path, which it shortens.
template <class Cast>
std::optional<RaycastHit> FirstHit(Path& path, Vec3 halfSize, const Filter& filter, Cast cast) {
  std::optional<RaycastHit> first;
  // `cast` reads the same path that is shortened here. After a hit at 12 on a path of 50, later
  // shapes are tried only up to 12, so the last hit taken is the nearest.
  const auto visit = [&](const Shape& shape) {
    if (!filter.Passes(shape)) return;
    if (const std::optional<Impact> impact = cast(shape)) {
      first = HitOn(shape, *impact);
      path.length = impact->distance;
    }
  };
  CurrentIndex().ForEachAlong(path, halfSize, visit, filter.Kinds());
  return first;
}

std::optional<RaycastHit> FirstHitOf(const Placed& moving, Vec3 direction, float maxDistance,
                                     const Filter& filter) {
  // The index is searched with the bounding box, moved from its centre, which may differ from the
  // pose's position. CastShape then tests the real geometry.
  const Bounds bounds = BoundsOf(moving.geometry, moving.pose);
  std::optional<Path> path = PathFrom(bounds.Center(), direction, maxDistance);
  if (!path) return std::nullopt;
  return FirstHit(*path, bounds.Size() / 2.0f, filter, [&](const Shape& shape) {
    return CastShape(moving, bounds, path->direction, path->length, shape.Here());
  });
}

HitList<Ref<Collider>> OverlapsOf(const Placed& volume, const Filter& filter) {
  HitList<const Shape*> shapes;
  const auto visit = [&](const Shape& shape) {
    if (filter.Passes(shape) && Overlap(volume, shape.Here())) shapes.Add(&shape);
  };
  CurrentIndex().ForEachIn(BoundsOf(volume.geometry, volume.pose), visit, filter.Kinds());
  // The index promises no order, and the id belongs to the shape, so sorting comes before the
  // shapes are exchanged for their colliders.
  std::ranges::sort(shapes, {}, &Shape::id);
  HitList<Ref<Collider>> colliders;
  for (const Shape* shape : shapes) colliders.Add(shape->collider);
  return colliders;
}

// SafeHalfSize is given the full size, hence the doubling: a half size of (1, 2, 3) goes in as (2,
// 4, 6).
btBoxShape BoxOf(Vec3 halfSize) { return btBoxShape(ToBullet(SafeHalfSize(halfSize * 2.0f))); }

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                  Triggers triggers) {
  std::optional<Path> ray = PathFrom(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  return FirstHit(*ray, Vec3(0), {layers, triggers},
                  [&](const Shape& shape) { return CastRay(*ray, shape.Here()); });
}

void RaycastEach(std::span<const Ray> rays, std::span<std::optional<RaycastHit>> hits,
                 LayerMask layers, Triggers triggers) {
  // Up to eight usable rays share one walk, and further ones are cast singly. Of ten, the first
  // eight go together and the last two alone.
  constexpr size_t kMostRays = 8;
  std::array<Path, kMostRays> paths;
  std::array<size_t, kMostRays> hitOf;
  size_t count = 0;
  for (size_t i = 0; i < rays.size(); ++i) {
    // Cleared first, so a ray without a path reports no hit instead of whatever the caller's span
    // held.
    hits[i].reset();
    const std::optional<Path> path =
        PathFrom(rays[i].origin, rays[i].direction, rays[i].maxDistance);
    if (!path) continue;
    if (count == kMostRays) {
      hits[i] = Raycast(rays[i].origin, rays[i].direction, rays[i].maxDistance, layers, triggers);
      continue;
    }
    paths[count] = *path;
    // Remembers which ray a packed path came from. If ray 1 of three has no path, `paths` holds
    // rays 0 and 2, and `hitOf` starts with 0, 2.
    hitOf[count++] = i;
  }
  const Filter filter{layers, triggers};
  CurrentIndex().ForEachAlongEach(
      std::span(paths.data(), count),
      [&](const Shape& shape, int ray) {
        if (!filter.Passes(shape)) return;
        Path& path = paths[ray];
        if (const std::optional<Impact> impact = CastRay(path, shape.Here())) {
          hits[hitOf[ray]] = HitOn(shape, *impact);
          // Shortens this ray's path alone; the others still reach as far as before.
          path.length = impact->distance;
        }
      },
      filter.Kinds());
}

HitList<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                               Triggers triggers) {
  HitList<RaycastHit> hits;
  // Constant, as a shortened path would lose the shapes behind the first hit.
  const std::optional<Path> ray = PathFrom(origin, direction, maxDistance);
  if (!ray) return hits;
  const Filter filter{layers, triggers};
  const auto visit = [&](const Shape& shape) {
    if (!filter.Passes(shape)) return;
    if (const auto impact = CastRay(*ray, shape.Here())) hits.Add(HitOn(shape, *impact));
  };
  CurrentIndex().ForEachAlong(*ray, Vec3(0), visit, filter.Kinds());
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction,
                                  float maxDistance, LayerMask layers, Triggers triggers) {
  return FirstHitOf({BoxOf(halfSize), {center, rotation}}, direction, maxDistance,
                    {layers, triggers});
}

std::optional<RaycastHit> Sweep(RigidBody& body, Vec3 direction, float maxDistance,
                                Triggers triggers, LayerMask only) {
  const Body& state = PhysicsWorld::Get().StateOf(body);
  std::optional<RaycastHit> first;
  for (const Shape* shape : state.shapes) {
    if (shape->traits.isTrigger) continue;
    // Worked out per shape, because the colliders of one body may lie on different layers.
    const LayerMask layers =
        LayerMask{PhysicsWorld::Get().Synced().LayersMetBy(shape->traits.layer)} & only;
    // Later shapes look only as far as the nearest hit so far, so a hit they find replaces it. At
    // distance 0 PathFrom gives them no path at all.
    const float limit = first ? first->distance : maxDistance;
    if (const auto hit = FirstHitOf(shape->Here(), direction, limit, {layers, triggers, &state})) {
      first = hit;
    }
  }
  return first;
}

HitList<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                     Triggers triggers) {
  // A negative radius counts as 0.
  return OverlapsOf({btSphereShape(std::max(radius, 0.0f)), {center}}, {layers, triggers});
}

HitList<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers,
                                  Triggers triggers) {
  return OverlapsOf({BoxOf(halfSize), {center, rotation}}, {layers, triggers});
}

}  // namespace engine::physics
