#pragma once

#include "framework/engine_names.h"

namespace game {

/// The rig that carries a city's camera. It turns taps into "Touched" messages, and glides after a
/// customer or a track car while a mission asks for that. Panning and zooming are `TouchCamera`'s.
class CameraControl : public Component {
 public:
  static void Describe(Schema<CameraControl>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  /// Starts the follow that the active mission asks for.
  void Initialize();
  /// Both keep looking until there is one to follow. A customer goes before a car.
  void FollowCustomer(bool on);
  void FollowCar(bool on);

  static inline Ref<CameraControl> instance;

 private:
  void HandleTouch();
  void Pick(Vec2 screenPoint) const;
  void TakeScreenshot() const;

  void FindCustomer();
  void FindCar();
  void Follow();
  bool DropLostTarget();
  void GlideTo(Vec3 targetPos, float rate);
  Vec3 Ahead(SceneObject& target, float rate);
  void ReturnToOrigin();

  /// A tap ends within this many seconds, and this many pixels, of its start.
  float dragSensitivity = 0.1f;
  float swipeLengthSensitivity = 30;
  Ref<SceneObject> customersContainer;
  Ref<SceneObject> carsContainer;
  /// Gives a screenshot its size.
  Ref<RenderTexture> renderTexture;

  Ref<Camera> camera;
  Vec3 mobileTouchCameraStartPosition{0};

  bool dragged = false;
  float dragTime = 0;
  bool pointerOverUI = false;
  Vec2 swipeStartPos{0};

  bool followCustomer = false;
  bool followCar = false;
  /// Empty while the search goes on; a null `Ref` once the one that was found is gone.
  std::optional<Ref<SceneObject>> targetCustomer;
  std::optional<Ref<SceneObject>> targetCar;
  /// Where the followed one stood a frame ago, to see how fast it goes.
  Ref<SceneObject> followed;
  Vec3 followedPosition{0};
  Vec3 followedVelocity{0};
};

}  // namespace game
