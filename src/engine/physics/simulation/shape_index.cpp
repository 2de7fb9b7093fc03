/*
 * Holds shapes in three bounding-volume trees, and the scenery's also as a flat array in which a
 * walk skips a whole branch by its size. Changes to scenery mark that array stale, and the next
 * walk rebuilds it.
 */
#include "engine/physics/simulation/shape_index.h"

namespace engine::physics {
namespace {

/// Room around a moving shape, within which it moves without its tree being changed.
constexpr float kMoverSlack = 0.25f;
constexpr int kFewestAddedToBalance = 16;
constexpr int kBottomUpGroupSize = 4;

}  // namespace

btDbvt& ShapeIndex::TreeFor(bool isScenery, bool isTrigger) {
  if (isScenery) return scenery;
  return isTrigger ? moverTriggers : movers;
}

void ShapeIndex::Place(Shape& shape, const Bounds& reach) {
  // The leaf's own flags name the tree it is in, because the shape's traits may have changed since
  // it was inserted.
  if (shape.leaf && &TreeFor(shape.isLeafOfScenery, shape.isLeafOfTrigger) !=
                        &TreeFor(shape.isScenery, shape.traits.isTrigger)) {
    Remove(shape);
  }
  if (shape.isScenery) isFlatStale = true;
  btDbvt& tree = TreeFor(shape.isScenery, shape.traits.isTrigger);
  btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(reach.min), ToBullet(reach.max));
  if (shape.leaf) {
    // Bullet leaves the tree alone while the old box still holds the new one, and otherwise grows
    // the new one by the slack: a mover's reach of 0 to 1 is stored as -0.25 to 1.25.
    tree.update(shape.leaf, volume, shape.isScenery ? 0 : kMoverSlack);
    return;
  }
  shape.leaf = tree.insert(volume, &shape);
  shape.isLeafOfScenery = shape.isScenery;
  shape.isLeafOfTrigger = shape.traits.isTrigger;
  if (shape.isScenery) ++sceneryAddedSinceBalance;
}

void ShapeIndex::Remove(Shape& shape) {
  if (!shape.leaf) return;
  if (shape.isLeafOfScenery) isFlatStale = true;
  TreeFor(shape.isLeafOfScenery, shape.isLeafOfTrigger).remove(shape.leaf);
  shape.leaf = nullptr;
}

void ShapeIndex::Balance() {
  // With 100 leaves it takes 50 additions to rebuild, with 20 leaves 16.
  if (sceneryAddedSinceBalance < std::max(kFewestAddedToBalance, scenery.m_leaves / 2)) return;
  scenery.optimizeTopDown(kBottomUpGroupSize);
  sceneryAddedSinceBalance = 0;
  isFlatStale = true;
}

void ShapeIndex::Flatten() const {
  flatScenery.clear();
  FlattenBelow(scenery.m_root);
  isFlatStale = false;
}

// Depth first, the first child before the second, as `Descend` goes.
int ShapeIndex::FlattenBelow(const btDbvtNode* node) const {
  if (!node) return 0;
  // An index and not a reference, since push_back in the calls below may move the array.
  const size_t at = flatScenery.size();
  flatScenery.push_back({BoundsOfNode(*node), nullptr, 1, false});
  if (node->isleaf()) {
    auto* shape = static_cast<Shape*>(node->data);
    flatScenery[at].shape = shape;
    flatScenery[at].holdsSolid = !shape->traits.isTrigger;
    return 1;
  }
  const int size = 1 + FlattenBelow(node->childs[0]) + FlattenBelow(node->childs[1]);
  flatScenery[at].size = size;
  for (size_t below = at + 1; below < flatScenery.size(); ++below) {
    if (flatScenery[below].holdsSolid) {
      flatScenery[at].holdsSolid = true;
      break;
    }
  }
  return size;
}

float ShapeIndex::FarthestFrom(Vec3 point) const {
  Bounds all{point, point};
  for (const btDbvtNode* root : {scenery.m_root, movers.m_root, moverTriggers.m_root}) {
    if (root) all.Add(BoundsOfNode(*root));
  }
  // The diagonal of a box that holds both the point and the trees is at least as long as any
  // distance within it.
  return Length(all.Size());
}

}  // namespace engine::physics
