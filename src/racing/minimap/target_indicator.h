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
  /// The target, or the road `roadLookAhead` metres ahead of the local car while the target lies
  /// farther along the road: on a winding road the way to it, not the line across the sand.
  Vec3 AimPoint() const;

  Ref<SceneObject> target;
  std::vector<Ref<SceneObject>> targets;
  std::string currentTargetTag;

 private:
  bool LocalCarHoldsCrown() const;
  void Point(const Camera& eye, Vec3 aim);

  std::string targetTagged = "Target";
  std::string targetNotTagged = "Tag";
  float offsetPixels = 96;
  /// 0: the arrow points straight at the target.
  float roadLookAhead = 0;
  Ref<Spline> road;
  Ref<Image> iconRenderer;
  Sprite defaultIcon;
  /// All that is drawn of the indicator, which is the arrow's parent.
  std::vector<Ref<Graphic>> renderers;
  Ref<UiRect> screenArea;
};

}  // namespace game
