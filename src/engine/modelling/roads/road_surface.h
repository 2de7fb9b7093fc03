#pragma once

#include <vector>

#include "engine/modelling/roads/road_strip.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

namespace engine {

class RoadStyle;
class Spline;

/// Lays a road along a spline and shows it with its object's `MeshRenderer`.
class RoadSurface : public Component {
 public:
  static void Describe(Schema<RoadSurface>& schema);

  void OnCreate() override;

  /// The meshes are in the object's space.
  MeshData BuildMesh() const;
  /// The strips of one kind alone, unbroken by stripes.
  MeshData BuildCollisionMesh(RoadStrip::Solid solid) const;

  /// How far a point is from the nearer edge, seen from above; negative on the road.
  float DistanceFromEdge(Vec3 point) const;

 private:
  const Spline& GetSpline() const;
  std::vector<RoadStrip> AllStrips() const;
  MeshData Sweep(const std::vector<RoadStrip>& strips) const;

  Ref<RoadStyle> style;
  float width = 8;
  /// By default the object's own.
  Ref<Spline> spline;
  /// What this road has beyond its style, such as a wall along one stretch.
  std::vector<RoadStrip> extraStrips;
};

}  // namespace engine
