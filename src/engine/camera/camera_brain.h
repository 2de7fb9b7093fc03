#pragma once

#include "engine/animation/ease.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

class Camera;

/// Gives the `Camera` of its object the place and lens of the foremost `VirtualCamera`, and blends
/// over when another takes the lead.
class CameraBrain : public Component {
 public:
  static constexpr int kOrder = VirtualCamera::kOrder + 1;

  static void Describe(Schema<CameraBrain>& schema);

  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  Ref<VirtualCamera> Live() const { return leader; }
  bool IsBlending() const { return blendLeft > 0; }

 private:
  struct Framing {
    static Framing Of(const SceneObject& object, const Lens& lens);
    static Framing Between(const Framing& from, const Framing& to, float t);

    Vec3 position;
    Quat rotation;
    Lens lens;
  };

  void HandOverTo(Ref<VirtualCamera> next);

  float blendSeconds = 1.5f;
  Ease blendEase = Ease::InOutSine;

  Ref<Camera> camera;
  Ref<VirtualCamera> leader;
  /// While it lives the blend starts from where it is, not from where it was.
  Ref<VirtualCamera> outgoing;
  Framing blendStart;
  float blendLeft = 0;
  bool hasShown = false;
};

}  // namespace engine
