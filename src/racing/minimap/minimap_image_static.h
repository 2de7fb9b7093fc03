#pragma once

#include "framework/engine_names.h"

namespace engine {
class TextureView;
}

namespace game {

class MinimapCameraController;

/// Shows the part of the minimap's still picture that its moving camera now covers, under what
/// that camera draws.
class MinimapImageStatic : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<MinimapCameraController> minimapCamera;
  Ref<engine::TextureView> image;
};

}  // namespace game
