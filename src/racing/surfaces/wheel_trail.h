#pragma once

#include <map>

#include "framework/engine_names.h"

namespace game {

class SurfaceInfo;
class VehicleController;

/// The mark that one wheel leaves on a surface, and that surface's hold on the car's grip.
class WheelTrail : public Component {
 public:
  static void Describe(Schema<WheelTrail>& schema);

  void OnUpdate() override;

  /// To be called for as long as the wheel is on the surface.
  void StartTrail(SurfaceInfo& info);
  /// False while the trail has to last longer.
  bool EndTrail();
  /// Keeps the trail on the ground below the spinning wheel. `tread` is in the car's space.
  void Follow(const SceneObject& car, Vec3 tread);

  Template<> GetSurfaceTrailPrefab(const SurfaceInfo& info) const;
  Ref<SceneObject> LiveTrail() const { return trail; }

  Ref<VehicleController> vehicle;

 private:
  bool IsImmuneTo(const SurfaceInfo& info) const;

  /// For surfaces without a trail of their own. With none, their trail is not seen.
  Template<> trailPrefab;

  /// Set for as long as a trail lasts.
  Ref<SurfaceInfo> surface;
  Ref<SceneObject> trail;
  float trailEndDelay = 0;
  /// By the trail's template.
  std::map<const SceneObject*, double> lastTrailEndTime;
};

}  // namespace game
