#pragma once

#include "engine/animation/tween/handle.h"
#include "framework/util/modifiable_stat.h"

namespace game {

class VehicleController;

/// Holds a car's engine and steering off for a while. Stuns overlap, each with its own modifier.
class StunEffect final : public Component {
 public:
  static void Describe(Schema<StunEffect>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// Nothing for no time at all.
  void ApplyStun(float duration);

  float stunTime = 2;
  Color color{0, 0, 0, 0.7f};

 private:
  static bool IsVeiled(const Material& material);
  engine::Tween Darken(const Ref<Material>& material) const;
  engine::Tween Veil(const Ref<Material>& material) const;

  Ref<VehicleController> vehicle;
  Ref<Renderer> vehicleRenderer;
  BoolStatSet disableEngine{false};
  bool applied = false;
  /// Its own darkening of the chassis, which blends with another stun's.
  engine::Tween tween;
};

}  // namespace game
