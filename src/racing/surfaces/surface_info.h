#pragma once

#include "framework/util/modifiable_stat.h"

namespace net {
class NetworkComponent;
}

namespace game {

/// What a kind of ground does to the wheels on it.
class SurfaceInfo : public Asset {
 public:
  static void Describe(Schema<SurfaceInfo>& schema);

  bool leaveTrail = false;
  /// Without one, the wheel's own.
  Template<> trailPrefab;
  /// When positive, a trail lasts exactly this many seconds.
  float trailEndDelay = 0;
  /// Each wheel's trail multiplies the car's `wheelFriction` for as long as it lasts.
  bool useFrictionMultiplier = false;
  FloatStatMultiplier frictionMultiplier;
  /// The seconds before the same kind of trail can start again on a wheel.
  float frictionImmunityTime = 0;
  /// For a surface that a car has dropped, which spares that car's human driver.
  Ref<net::NetworkComponent> ownerComponent;
  /// Each wheel adds `surfaceDrag` to the body's drag.
  bool useSurfaceDrag = false;
  float surfaceDrag = 0;
};

}  // namespace game
