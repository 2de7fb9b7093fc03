/*
 * Keeps the nearby pairs of shapes from one step to the next and turns them into solver contacts
 * and touch reports. Pairs are added as shapes move and filtered by Allow; UpdateContacts settles
 * the solid ones before the solver runs, and UpdateTriggers the others once bodies have moved.
 * Both write isTouching, which Report compares with wasTouching before copying it over. Pairs hold
 * plain pointers, so a shape has to be taken out with Remove before it goes away.
 */
#include "engine/physics/simulation/pair_table.h"

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/solver.h"

namespace engine::physics {
namespace {

using Pair = PairTable::Pair;

/// Shapes are paired a little before they touch.
constexpr float kPairingMargin = 0.02f;

bool IsDynamic(const Shape& shape) { return shape.body && shape.body->IsDynamic(); }
bool IsSimulated(const Shape& shape) { return shape.body && shape.body->IsSimulated(); }
bool IsSimulated(const Pair& pair) { return IsSimulated(*pair.a) || IsSimulated(*pair.b); }
bool Holds(const Pair& pair, const Shape& shape) { return pair.a == &shape || pair.b == &shape; }

void WakeBodies(const Pair& pair) {
  for (const Shape* shape : {pair.a, pair.b}) {
    if (shape->body && !pair.isTrigger) shape->body->WakeUp();
  }
}

float DepenetrationLimit(const Shape& shape) {
  return IsDynamic(shape) ? shape.body->GetTraits().maxDepenetrationVelocity : kInfinity;
}

void PrepareForSolver(const Pair& pair, float dt) {
  const Shape::Traits& a = pair.a->traits;
  const Shape::Traits& b = pair.b->traits;
  const float pushOut = std::min(DepenetrationLimit(*pair.a), DepenetrationLimit(*pair.b)) * dt;
  // The depth at which kPushOutShare of what exceeds kRestingDepth equals pushOut; a limit of 5
  // with a dt of 0.02 gives a pushOut of 0.1. Distances are negative inside, so the max below
  // makes deeper points shallower.
  const float deepest = -pushOut / Solver::kPushOutShare - Solver::kRestingDepth;
  for (int i = 0; i < pair.contacts.points->getNumContacts(); ++i) {
    btManifoldPoint& point = pair.contacts.points->getContactPoint(i);
    point.m_combinedFriction = std::sqrt(a.friction * b.friction);
    point.m_combinedRestitution = std::max(a.bounciness, b.bounciness);
    point.m_distance1 = std::max(point.m_distance1, deepest);
  }
}

// A cast needs a convex mover, so a mesh trades places with a convex partner, and two meshes give
// false. The relative travel is replayed against `other` where it is now: if one went 3 along x
// and the other 1, the cast starts 2 back and runs 2.
bool PassedThrough(const Shape& moving, const Shape& other) {
  if (!moving.geometry->isConvex())
    return other.geometry->isConvex() && PassedThrough(other, moving);
  const Vec3 travel = moving.travel - other.travel;
  const float length = Length(travel);
  return length > kPairingMargin && CastShape({*moving.geometry, moving.pose.Moved(-travel)},
                                              travel / length, length, other.Here());
}

Touch TouchOf(const Pair& pair, Touch::Phase phase) {
  Touch touch{pair.a->collider, pair.b->collider, phase, pair.isTrigger};
  if (phase == Touch::Phase::Exit || !pair.contacts.points) return touch;
  touch.pointCount = pair.contacts.points->getNumContacts();
  for (int i = 0; i < touch.pointCount; ++i) {
    const btManifoldPoint& point = pair.contacts.points->getContactPoint(i);
    touch.points[i] = {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)};
    touch.impulse += touch.points[i].normal * point.m_appliedImpulse;
  }
  return touch;
}

}  // namespace

Bounds PairTable::ReachOf(const Shape& shape) {
  return Grown(Swept(shape.bounds, -shape.travel), kPairingMargin);
}

void PairTable::Add(Shape& a, Shape& b) {
  const bool isTrigger = a.traits.isTrigger || b.traits.isTrigger;
  const auto [low, high] = std::minmax(a.id, b.id);
  // Sorting the ids makes (a, b) and (b, a) one pair. The last bit keeps trigger pairs apart from
  // solid ones, so a pair that changes its kind can end while its successor begins. Solid ids 3
  // and 5 give 3 * 2^33 + 10.
  const std::uint64_t key = std::uint64_t{low} << 33 | std::uint64_t{high} << 1 | isTrigger;
  const auto place = std::ranges::lower_bound(pairs, key, {}, &Pair::key);
  if (place == pairs.end() || place->key != key) pairs.insert(place, Pair{key, &a, &b, isTrigger});
}

void PairTable::Remove(const Shape& shape) {
  DropContacts(shape);
  std::erase_if(pairs, [&](const Pair& pair) { return Holds(pair, shape); });
}

void PairTable::DropContacts(const Shape& shape) {
  for (Pair& pair : pairs) {
    if (!Holds(pair, shape)) continue;
    pair.contacts = {};
    if (pair.isTouching) WakeBodies(pair);
  }
}

bool PairTable::KeepsItsKind(const Pair& pair) {
  return pair.isTrigger == (pair.a->traits.isTrigger || pair.b->traits.isTrigger);
}

std::vector<btPersistentManifold*>& PairTable::UpdateContacts(std::uint64_t step, float dt) {
  for (Pair& pair : pairs) {
    if (!pair.isTrigger) UpdateContact(pair, step);
  }
  SpreadWaking();
  manifolds.clear();
  for (const Pair& pair : pairs) {
    if (!pair.isTouching || !pair.contacts.HasPoints() || !IsSimulated(pair)) continue;
    PrepareForSolver(pair, dt);
    manifolds.push_back(pair.contacts.points);
  }
  return manifolds;
}

void PairTable::UpdateContact(Pair& pair, std::uint64_t step) {
  // A kinematic body's move in the step before is only now felt.
  const auto intrudes = [&](const Shape& shape) {
    // In step 10 this holds for changes stamped 9 or 10. Those of 9 may come from Advance, which
    // ran after that step's contacts were found.
    return !IsDynamic(shape) && shape.lastChangeStep + 1 >= step;
  };
  const bool isDisturbed = !pair.isAllowed || intrudes(*pair.a) || intrudes(*pair.b);
  // A resting pair keeps its contacts and its isTouching, but a cache without an algorithm has to
  // be filled first.
  if (!isDisturbed && !IsSimulated(pair) && pair.contacts.algorithm) return;

  if (!pair.a->geometry->isConvex()) std::swap(pair.a, pair.b);
  if (pair.isAllowed) finder.Update(*pair.a, *pair.b, pair.contacts);
  pair.isTouching = pair.isAllowed && pair.contacts.HasPoints();
  // wasTouching counts too, so that a body wakes when its support moves away.
  if (isDisturbed && (pair.isTouching || pair.wasTouching)) WakeBodies(pair);
}

void PairTable::SpreadWaking() {
  // With touching pairs 1-2 and 2-3 and only 3 awake, the first pass evens out 2 and 3, and the
  // second carries it on to 1. The loop ends only if ShareRest leaves the two bodies alike.
  for (bool spreading = true; spreading;) {
    spreading = false;
    for (const Pair& pair : pairs) {
      if (pair.isTrigger || !pair.isTouching || !IsDynamic(*pair.a) || !IsDynamic(*pair.b))
        continue;
      spreading = spreading || pair.a->body->IsAsleep() != pair.b->body->IsAsleep();
      pair.a->body->ShareRest(*pair.b->body);
    }
  }
}

void PairTable::UpdateTriggers(std::uint64_t step) {
  for (Pair& pair : pairs) {
    const bool hasChanged = std::max(pair.a->lastChangeStep, pair.b->lastChangeStep) == step;
    if (!pair.isTrigger || (pair.isAllowed && !hasChanged && !pair.hasPassed)) continue;
    const bool overlaps = pair.isAllowed && Intersect(pair.a->bounds, pair.b->bounds) &&
                          Overlap(pair.a->Here(), pair.b->Here());
    // A shape that has just left was touching and needs no cast. After a pass, wasTouching also
    // rules out another, so Exit follows Enter in the next step unless the two overlap by then.
    pair.hasPassed =
        pair.isAllowed && !overlaps && !pair.wasTouching && PassedThrough(*pair.a, *pair.b);
    pair.isTouching = overlaps || pair.hasPassed;
  }
}

void PairTable::Report(std::vector<Touch>& touches) {
  for (Pair& pair : pairs) {
    if (pair.isTouching != pair.wasTouching) {
      touches.push_back(TouchOf(pair, pair.isTouching ? Touch::Phase::Enter : Touch::Phase::Exit));
    } else if (pair.isTouching && (pair.isTrigger || IsSimulated(pair))) {
      touches.push_back(TouchOf(pair, Touch::Phase::Stay));
    }
    pair.wasTouching = pair.isTouching;
  }
  // Runs after the loop, so that an ending is reported before its pair goes. Pairs still within
  // reach stay and keep their cached contacts.
  std::erase_if(pairs, [](const Pair& pair) {
    return !pair.isTouching && (!pair.isAllowed || !Intersect(ReachOf(*pair.a), ReachOf(*pair.b)));
  });
}

}  // namespace engine::physics
