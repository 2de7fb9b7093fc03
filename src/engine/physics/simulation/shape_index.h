#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/simulation/shape.h"

namespace engine::physics {

/// Finds the shapes near a place. Scenery has a tree of its own, which a step never touches. It
/// is walked from a flat copy in the tree's own order, which knows the branches that hold only
/// triggers, so that a question about solid shapes alone passes those by. Triggers that move
/// have a tree apart from the solid shapes that move.
class ShapeIndex {
 public:
  enum class Kinds { All, Solid };

  /// Adds the shape, or updates it, so that it is found anywhere in `reach`.
  void Place(Shape& shape, const Bounds& reach);
  void Remove(Shape& shape);
  /// Rebuilds the scenery's tree after it has grown much, as it does when a scene loads.
  void Balance();

  /// No shape is farther than this from `point`.
  float FarthestFrom(Vec3 point) const;

  /// Calls `visit` with at least every shape of those `kinds` that reaches into `region`.
  template <class Visit>
  void ForEachIn(const Bounds& region, Visit visit, Kinds kinds = Kinds::All) const {
    ForEach([&](const Bounds& bounds) { return Intersect(bounds, region); }, visit, kinds);
  }

  /// Calls `visit` with at least every shape of those `kinds` met by a box of `halfSize` that
  /// follows `path`. `visit` may shorten the path.
  template <class Visit>
  void ForEachAlong(const Path& path, Vec3 halfSize, Visit visit, Kinds kinds = Kinds::All) const {
    const Bounds region =
        Swept({path.origin - halfSize, path.origin + halfSize}, path.direction * path.length);
    const Vec3 inverse = InverseAlong(path.direction);
    ForEach(
        [&](const Bounds& bounds) {
          return Intersect(bounds, region) &&
                 Crosses(path, inverse, {bounds.min - halfSize, bounds.max + halfSize});
        },
        visit, kinds);
  }

  /// As `ForEachAlong` with no size for each of `paths` in turn, walking the index once: calls
  /// `visit(shape, i)` for the shapes met along `paths[i]`, in the very order that a walk of that
  /// path alone would meet them. `visit` may shorten the path that it is called for.
  template <class Visit>
  void ForEachAlongEach(std::span<Path> paths, Visit visit, Kinds kinds = Kinds::All) const {
    constexpr int kMostPaths = 8;
    struct Along {
      Bounds region;
      Vec3 inverse;
    };
    std::array<Along, kMostPaths> alongs;
    const int count = static_cast<int>(std::min<size_t>(paths.size(), kMostPaths));
    Bounds all = {Vec3(kInfinity), Vec3(-kInfinity)};
    for (int i = 0; i < count; ++i) {
      const Path& path = paths[i];
      alongs[i] = {Swept({path.origin, path.origin}, path.direction * path.length),
                   InverseAlong(path.direction)};
      all.Add(alongs[i].region);
    }
    // Whatever a path's own walk would come to lies in every box around it, and so in the one
    // around them all; at the leaves each path is tested as its own walk tests it.
    const auto visitLeaf = [&](Shape& shape, const Bounds& bounds) {
      for (int i = 0; i < count; ++i) {
        if (Intersect(bounds, alongs[i].region) && Crosses(paths[i], alongs[i].inverse, bounds)) {
          visit(shape, i);
        }
      }
    };
    ForEach([&](const Bounds& bounds) { return Intersect(bounds, all); }, visitLeaf, kinds);
    for (int i = kMostPaths; i < static_cast<int>(paths.size()); ++i) {
      ForEachAlong(paths[i], Vec3(0), [&](Shape& shape) { visit(shape, i); }, kinds);
    }
  }

 private:
  /// One over each part of a unit direction, and zero for one too small to bound the path.
  static Vec3 InverseAlong(Vec3 direction) {
    Vec3 inverse(0);
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(direction[axis]) >= 1e-6f) inverse[axis] = 1 / direction[axis];
    }
    return inverse;
  }

  static bool Crosses(const Path& path, Vec3 inverse, const Bounds& bounds) {
    float entry = 0;
    float exit = path.length;
    for (int axis = 0; axis < 3; ++axis) {
      if (inverse[axis] == 0) continue;
      const float toMin = (bounds.min[axis] - path.origin[axis]) * inverse[axis];
      const float toMax = (bounds.max[axis] - path.origin[axis]) * inverse[axis];
      entry = std::max(entry, std::min(toMin, toMax));
      exit = std::min(exit, std::max(toMin, toMax));
    }
    return entry <= exit;
  }

  /// Tells the leaf's bounds to a visit that asks for them.
  template <class Visit>
  static void VisitLeaf(Visit& visit, Shape& shape, const Bounds& bounds) {
    if constexpr (std::is_invocable_v<Visit&, Shape&, const Bounds&>) {
      visit(shape, bounds);
    } else {
      visit(shape);
    }
  }

  static Bounds BoundsOfNode(const btDbvtNode& node) {
    return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
  }

  /// A node of the scenery's tree, which with the nodes below it takes `size` places.
  struct FlatNode {
    Bounds bounds;
    Shape* shape;
    int size;
    bool holdsSolid;
  };

  btDbvt& TreeFor(bool isScenery, bool isTrigger);
  void Flatten() const;
  int FlattenBelow(const btDbvtNode* node) const;

  template <class Test, class Visit>
  void ForEach(Test test, Visit& visit, Kinds kinds) const {
    if (isFlatStale) Flatten();
    for (size_t i = 0; i < flatScenery.size();) {
      const FlatNode& node = flatScenery[i];
      if ((kinds == Kinds::All || node.holdsSolid) && test(node.bounds)) {
        if (node.shape) VisitLeaf(visit, *node.shape, node.bounds);
        ++i;
      } else {
        i += node.size;
      }
    }
    Descend(movers.m_root, test, visit);
    if (kinds == Kinds::All) Descend(moverTriggers.m_root, test, visit);
  }

  template <class Test, class Visit>
  static void Descend(const btDbvtNode* node, Test& test, Visit& visit) {
    if (!node || !test(BoundsOfNode(*node))) return;
    if (node->isleaf())
      return VisitLeaf(visit, *static_cast<Shape*>(node->data), BoundsOfNode(*node));
    Descend(node->childs[0], test, visit);
    Descend(node->childs[1], test, visit);
  }

  btDbvt scenery;
  btDbvt movers;
  btDbvt moverTriggers;
  int sceneryAddedSinceBalance = 0;
  mutable std::vector<FlatNode> flatScenery;
  mutable bool isFlatStale = true;
};

}  // namespace engine::physics
