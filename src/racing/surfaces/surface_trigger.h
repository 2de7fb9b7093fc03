#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace game {

/// A volume, such as water or deep mud, that slows every body inside it.
class SurfaceTrigger : public Component, public ContactListener {
 public:
  static void Describe(Schema<SurfaceTrigger>& schema);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override;

 private:
  void Release(Ref<RigidBody> body);

  float linearDrag = 0;
  float angularDrag = 0;
  std::vector<Ref<RigidBody>> bodies;
};

}  // namespace game
