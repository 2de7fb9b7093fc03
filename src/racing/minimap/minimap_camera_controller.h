#pragma once

#include "engine/core/math.h"
#include "framework/engine_names.h"

namespace game {

/// A camera straight above the track. It draws the whole level once into a still picture, then
/// follows the local player's car and draws what moves around it.
class MinimapCameraController : public Component {
 public:
  /// Where and how large the still picture was taken.
  struct RenderSettings {
    Vec3 position{0};
    float extents = 1;
  };

  /// Every layer but 2, 10, 11 and 31, which hold triggers, icons and effects.
  static constexpr std::uint32_t kStaticLayers = 0x7FFFF3FB;

  static void Describe(Schema<MinimapCameraController>& schema);

  void OnStart() override;
  void OnLateUpdate() override;

  Ref<Camera> attachedCamera;
  Ref<RigidBody> target;
  bool renderStaticTexture = true;
  engine::Bounds worldBounds;
  RenderSettings staticRenderSettings;
  /// On a small level: the following camera never looks past the still picture's edge, and where
  /// the picture is no larger than its view it stays over the picture's middle.
  bool staysOverPicture = false;

 private:
  void TakeStaticPicture();
  void OnDrawn();
  /// Where over the followed point the camera may stand.
  Vec3 KeptOverPicture(Vec3 followed) const;

  Ref<RenderTexture> staticRenderTexture;
  Ref<RenderTexture> dynamicRenderTexture;
  LayerMask dynamicCullingMask;
  float dynamicOrthoSize = 50;
};

}  // namespace game
