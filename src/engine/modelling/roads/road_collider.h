#pragma once

#include "engine/modelling/roads/road_strip.h"
#include "engine/physics/collider.h"

namespace engine {

/// Gives its object's `MeshCollider` one kind of strip of the road at or above it, so that asphalt,
/// verges and walls can each have their own layer and friction. It stands where the road does.
class RoadCollider : public Component {
 public:
  static constexpr int kOrder = Collider::kOrder + 1;
  static void Describe(Schema<RoadCollider>& schema);

  void OnCreate() override;

 private:
  RoadStrip::Solid solid = RoadStrip::Solid::Road;
};

}  // namespace engine
