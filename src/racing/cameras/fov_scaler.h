#pragma once

#include "framework/engine_names.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Adapts the lens of a camera to the shape of the screen: a share `scalingFactor` of the change
/// of aspect from the one it started on. A virtual camera on the same object takes it instead.
class FOVScaler : public Component {
 public:
  static void Describe(Schema<FOVScaler>& schema);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Camera> attachedCamera;
  Ref<engine::VirtualCamera> virtualCamera;
  float originalFov = 60;
  float originalOrthographicSize = 5;
  /// The longer and the shorter side at the start.
  Vec2 referenceResolution{1};
  float scalingFactor = 0;
};

}  // namespace game
