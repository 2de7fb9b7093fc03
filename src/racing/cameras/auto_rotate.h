#pragma once

#include "framework/engine_names.h"

namespace game {

/// Spins its object about its own axes, in degrees a second.
class AutoRotate : public Component {
 public:
  static void Describe(Schema<AutoRotate>& schema);

  void OnUpdate() override;

 private:
  float xSpeed = 0;
  float ySpeed = 0;
  float zSpeed = 0;
};

}  // namespace game
