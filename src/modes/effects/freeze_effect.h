#pragma once

#include "framework/util/modifiable_stat.h"

namespace game {

class VehicleController;

/// Holds a car asleep, and nearly stopped, for two seconds, in a block of ice.
class FreezeEffect : public Component {
 public:
  static constexpr float FREEZE_DURATION = 2;

  static void Describe(Schema<FreezeEffect>& schema);
  static Ref<FreezeEffect> Create(SceneObject& target, Template<> effectPrefab);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Ref<SceneObject> effect;
  Template<> effectPrefab;
  float timer = FREEZE_DURATION;
  Ref<RigidBody> body;
  Ref<VehicleController> vehicle;
  FloatStatMultiplier freezeSpeedModifier{0.02f};
  bool applied = false;
};

}  // namespace game
