#pragma once

#include "framework/engine_names.h"

namespace game {

class MinimapCameraController;

/// The icon of a car, or of anything else, on the minimap: a sprite over its owner that turns with
/// it and clings to the edge of the map while the owner is out of view.
class MinimapIndicator : public Component {
 public:
  enum class MinimapIndicatorType { PLAYER, OTHER };

  static void Describe(Schema<MinimapIndicator>& schema);

  void OnStart() override;
  void OnUpdate() override;

  void UpdateSprite();

  float size = 1;
  bool isPlayer = false;
  int yPos = 0;

 private:
  void Place();

  bool rotate = true;
  Sprite playerSprite;
  Sprite enemySprite;
  Sprite taggedSprite;
  MinimapIndicatorType type = MinimapIndicatorType::PLAYER;
  Quat startRotation{1, 0, 0, 0};
  /// `startRotation` but for its heading, which a turning indicator takes from its car.
  Quat startTilt{1, 0, 0, 0};
  Quat fixedRotation = FromEuler({90, -40, 0});
  Vec3 offset{0};
  Ref<SceneObject> originalParent;
  Ref<MinimapCameraController> minimapCamera;
  bool showOnlyIfTagged = false;
  bool showOffScreen = true;
  Ref<SpriteRenderer> myRenderer;
};

}  // namespace game
