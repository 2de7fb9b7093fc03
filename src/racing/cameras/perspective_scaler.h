#pragma once

#include "framework/engine_names.h"

namespace game {

/// Once, scales its object so that it looks as large from the camera as its root does.
class PerspectiveScaler : public Component {
 public:
  static void Describe(Schema<PerspectiveScaler>& schema);

  void OnStart() override { UpdateScale(); }
  void UpdateScale();

 private:
  Ref<Camera> targetCamera;
};

}  // namespace game
