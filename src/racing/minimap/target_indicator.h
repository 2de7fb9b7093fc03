#pragma once

#include <vector>

#include "framework/engine_names.h"

namespace game {

/// An arrow at the edge of an area of the screen that points to the nearest object with a tag:
/// "Target" while the local car holds the crown, "Tag" otherwise.
class TargetIndicator : public Component {
 public:
  static void Describe(Schema<TargetIndicator>& schema);

  void OnStart() override;
  void OnLateUpdate() override;

  void PickClosestTarget(const std::string& tag);

  Ref<SceneObject> target;
  std::vector<Ref<SceneObject>> targets;
  std::string currentTargetTag;

 private:
  bool LocalCarHoldsCrown() const;
  void Point(const Camera& eye);

  std::string targetTagged = "Target";
  std::string targetNotTagged = "Tag";
  float offsetPixels = 96;
  Ref<Image> iconRenderer;
  Sprite defaultIcon;
  /// All that is drawn of the indicator, which is the arrow's parent.
  std::vector<Ref<Graphic>> renderers;
  Ref<UiRect> screenArea;
};

}  // namespace game
