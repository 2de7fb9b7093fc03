#pragma once

#include <vector>

#include "framework/engine_names.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Lets a car show through whatever stands between it and the camera, by painting it with a
/// see-through copy of its paint.
class CameraSeeThroughTarget : public Component {
 public:
  /// The label of the car-paint material, the only one that goes see-through.
  static constexpr std::string_view kPaintShader = "Custom/CarVertexColor";

  static void Describe(Schema<CameraSeeThroughTarget>& schema);

  void OnUpdate() override;
  void OnDestroy() override;

  void OnTargetHidden();
  void OnTargetVisible();

  bool hidden = false;
  /// Tests every frame whether something stands between the camera and the car.
  bool autoTrackVisibility = false;

 private:
  bool IsBlocked() const;

  Ref<engine::BoxCollider> targetCollider;
  Ref<Material> hiddenMaterial;
  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Material>> originalMaterials;
};

}  // namespace game
