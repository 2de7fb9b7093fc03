#pragma once

#include "framework/engine_names.h"

namespace game {

/// A marker of the interface over the crown: small over it while it is in view, and larger at the
/// edge of the screen on the side where it lies when it is not.
class TagIndicator : public Component {
 public:
  static void Describe(Schema<TagIndicator>& schema);

  void OnStart() override;
  void OnLateUpdate() override;

  std::string targetTag = "Tag";
  bool showOnScreen = true;
  bool showOffScreen = true;
  Ref<UiRect> rectTransform;
  Ref<SceneObject> target;
  Ref<Image> image;

 private:
  void Place(const Camera& eye);
};

}  // namespace game
