#pragma once

#include "engine/animation/tween/handle.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "framework/engine_names.h"

namespace game {

/// A ring of 3D items, the children of `content`, that turns one step at a time or by a drag and
/// shows the item in front. The others wait far behind it.
class ComplexCarousel : public Component, public engine::DragHandler {
 public:
  static constexpr float snapSpeed = 0.25f;
  /// Where the items that are not in front wait.
  static constexpr float kParkedDepth = 1000;

  static void Describe(Schema<ComplexCarousel>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void Select(int index, bool animated);
  void RotateLeft();
  void RotateRight();
  /// 2π shared among the items.
  float angleStep() const;

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;

  float radius = 10;
  int selected = 0;
  Ref<SceneObject> content;
  Vec3 offset{0};
  /// Euler degrees in the world, the same for every item.
  Vec3 itemRotation{0};

  /// Radians.
  float angleOffset = 0;
  /// Unbounded; the rest angle is `angleStep() * position`.
  int position = 0;

 private:
  int ItemCount() const;
  void SelectFromPosition();
  void Rotate();
  void LayOut();

  Vec2 lastPos{0};
  Tween angleAnim;
  float swipeTime = 0;
  int startPosition = 0;
};

}  // namespace game
