#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Model;
class Random;
class RoadSurface;
class Spline;

/// Strews scenery over an area or beside a spline, as static children at its object's height. One
/// seed gives one layout. It keeps off every road of its scene.
class Scatter : public Component {
 public:
  static void Describe(Schema<Scatter>& schema);

  void OnCreate() override;

 private:
  Vec3 DrawPlace(Random& random) const;
  bool IsFree(Vec3 place, const std::vector<Vec3>& taken,
              const std::vector<Ref<RoadSurface>>& roads) const;
  void Plant(Vec3 place, Random& random);

  /// Name a model twice to get twice as many of it.
  std::vector<Ref<Model>> models;
  /// Fewer are placed when there is no room.
  int count = 0;
  int seed = 0;
  /// The size in X and Z around the object, unless there is a spline to go `along`.
  Vec2 area{10};
  Ref<Spline> along;
  /// The least and the greatest distance from the spline, to either side.
  Vec2 offset{8, 20};
  Vec2 scale{0.85f, 1.2f};
  /// The least distance between two of them.
  float spacing = 2;
  /// The least distance from a road's edge.
  float clearance = 3;
  /// Rectangles to leave empty, as [x, z, width, depth] in the object's space.
  std::vector<Vec4> keepOut;
};

}  // namespace engine
