#pragma once

#include "framework/engine_names.h"

namespace game {

/// The loading overlay's spinner.
class Loading_inner : public Component {
 public:
  static void Describe(Schema<Loading_inner>& schema);

  void OnPhysicsStep() override;

 private:
  /// Degrees a physics step.
  float rotationSpeed = 0;
  float rotation = 0;
};

}  // namespace game
