#include "engine/physics/simulation/shape_index.h"

namespace engine::physics {
namespace {

/// Room around a moving shape, within which it moves without its tree being changed.
constexpr float kMoverSlack = 0.25f;
constexpr int kFewestAddedToBalance = 16;
constexpr int kBottomUpGroupSize = 4;

}  // namespace

void ShapeIndex::Place(Shape& shape, const Bounds& reach) {
  if (shape.isLeafOfScenery != shape.isScenery) Remove(shape);
  btDbvt& tree = shape.isScenery ? scenery : movers;
  btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(reach.min), ToBullet(reach.max));
  if (shape.leaf) {
    tree.update(shape.leaf, volume, shape.isScenery ? 0 : kMoverSlack);
    return;
  }
  shape.leaf = tree.insert(volume, &shape);
  shape.isLeafOfScenery = shape.isScenery;
  if (shape.isScenery) ++sceneryAddedSinceBalance;
}

void ShapeIndex::Remove(Shape& shape) {
  if (!shape.leaf) return;
  (shape.isLeafOfScenery ? scenery : movers).remove(shape.leaf);
  shape.leaf = nullptr;
}

void ShapeIndex::Balance() {
  if (sceneryAddedSinceBalance < std::max(kFewestAddedToBalance, scenery.m_leaves / 2)) return;
  scenery.optimizeTopDown(kBottomUpGroupSize);
  sceneryAddedSinceBalance = 0;
}

float ShapeIndex::FarthestFrom(Vec3 point) const {
  Bounds all{point, point};
  for (const btDbvtNode* root : {scenery.m_root, movers.m_root}) {
    if (root) all.Add(BoundsOfNode(*root));
  }
  return Length(all.Size());
}

}  // namespace engine::physics
