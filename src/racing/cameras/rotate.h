#pragma once

#include "framework/engine_names.h"

namespace game {

/// Spins its object about its own vertical axis with the physics, in degrees a second.
class Rotate : public Component {
 public:
  static void Describe(Schema<Rotate>& schema);

  void OnPhysicsStep() override;

 private:
  float rotationSpeed = 0;
};

}  // namespace game
