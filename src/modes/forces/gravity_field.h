#pragma once

#include "framework/engine_names.h"
#include "net/scene/network_component.h"

namespace game {

class VehicleController;

/// A bubble around its owner's car that lifts and slows every other body inside for a while.
class GravityField : public net::NetworkComponent {
 public:
  static constexpr float kRadius = 20;

  static void Describe(Schema<GravityField>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void SerializeCreate(net::NetworkWriter& writer) override;
  void DeserializeCreate(net::NetworkReader& reader) override;

  void EndEffect();
  void DestroyField();

  float duration = 4;

 private:
  void Release(RigidBody& body) const;

  LayerMask captureMask = LayerMask::All();
  Curve liftForce;
  float gravityFieldDrag = 2;
  float growDuration = 0.3f;
  float shrinkDuration = 0.3f;
  std::vector<Ref<RigidBody>> capturedBodies;
  bool fieldActive = true;
  float lifeTime = 0;
  Ref<VehicleController> ownerVehicle;
};

}  // namespace game
