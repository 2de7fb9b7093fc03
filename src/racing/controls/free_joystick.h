#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "framework/engine_names.h"

namespace game {

/// A stick that appears wherever its area is touched, and writes two virtual axes.
class FreeJoystick : public Component, public engine::PressHandler, public engine::DragHandler {
 public:
  enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

  static void Describe(Schema<FreeJoystick>& schema);

  void OnEnable() override { Release(); }
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  /// Any finger that lifts from the area lets the stick go.
  void OnPointerUp(const engine::PointerEvent&) override { Release(); }

  void SetVisible(bool visible);

 private:
  bool UsesX() const { return axesToUse != AxisOption::OnlyVertical; }
  bool UsesY() const { return axesToUse != AxisOption::OnlyHorizontal; }
  Vec2 Constrain(Vec2 offset) const;
  void Tilt(Vec2 offset);
  void Release();

  /// In logical pixels.
  int MovementRange = 100;
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  Ref<SceneObject> stickBase;
  Ref<SceneObject> stick;

  Vec2 m_StartPos{0};
  std::optional<int> currentTouchid;
};

}  // namespace game
