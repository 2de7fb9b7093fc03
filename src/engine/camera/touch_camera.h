#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Camera;

/// Lets the player drag the ground under the `Camera` of its object, fling it, and zoom by pinch or
/// wheel. It keeps no place or zoom of its own, so other code may move the camera at any time.
class TouchCamera : public Component {
 public:
  static void Describe(Schema<TouchCamera>& schema);

  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// Where the ground is seen at a screen point; none at or above the horizon.
  std::optional<Vec3> GroundAt(Vec2 screenPoint) const;
  bool IsDragging() const { return dragging; }

  /// A touch that began outside the interface has lifted without dragging, at this screen point.
  Event<Vec2> OnTapped;

 private:
  struct Finger {
    int id;
    Vec2 start;
    /// Where it was when the camera last followed it.
    Vec2 previous;
    Vec2 position;
    bool lifted = false;
  };

  void ReadFingers();
  void FollowFingers();
  void DropLiftedFingers();
  /// A fling carries the camera on no further than the drag that threw it.
  void LetGo();
  void Coast();
  void ZoomByWheel();
  void ReturnToBounds();

  /// Moves the camera so that the ground seen at `from` is seen at `to`, scaled by `zoomFactor`.
  /// Returns how far it moved.
  Vec3 Carry(Vec2 from, Vec2 to, float zoomFactor);
  Vec3 MoveWithinBounds(Vec3 change);
  std::optional<Vec3> Focus() const;
  Bounds Area() const;
  float& Zoom() const;

  float groundHeight = 0;
  /// The corners (x, z) of the ground that the middle of the screen stays on.
  Vec2 boundsMin{-kInfinity};
  Vec2 boundsMax{kInfinity};
  /// The orthographic size, or the field of view of a perspective camera.
  float zoomMin = 10;
  float zoomMax = 50;
  /// The factor of one notch.
  float wheelZoom = 1.15f;
  /// The seconds in which a fling loses about two thirds of its speed.
  float inertia = 0.3f;
  /// In screen pixels.
  float dragThreshold = 10;

  Ref<Camera> camera;
  std::vector<Finger> fingers;
  bool dragging = false;
  Vec3 velocity{0};
  /// How far the ground has moved under the fingers since they came down.
  float travel = 0;
  float notchesToZoom = 0;
  Vec2 wheelPoint{0};
};

}  // namespace engine
