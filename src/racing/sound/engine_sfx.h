#pragma once

#include "framework/engine_names.h"

namespace game {

class VehicleController;

/// A car's engine and tyres. On the local human's car it also carries the listener along.
class EngineSfx : public Component {
 public:
  static void Describe(Schema<EngineSfx>& schema);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateSqueal(bool isOurs) const;
  void MoveListener() const;
  void FollowSpeed();

  Ref<AudioSource> engine;
  Ref<AudioSource> drift;
  /// How fast, per second, `speed` follows `targetRpm`, and that the car.
  float followSpeed = 0.1f;
  float throttleSpeed = 0.4f;

  Ref<VehicleController> vehicle;
  Ref<Camera> camera;
  Ref<SceneObject> listener;
  /// The fastest that the car has gone, which stands for full revs.
  float adaptiveMaxSpeed = 0;
  float targetRpm = 0;
  float speed = 0;
};

}  // namespace game
