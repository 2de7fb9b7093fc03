#pragma once

#include "framework/engine_names.h"

namespace game {

/// Turns its object to face the way the camera does.
class LookAtCamera : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<Camera> camera;
};

}  // namespace game
