#include <algorithm>

#include "engine/camera/touch_camera.h"
#include "engine/render/camera.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// Where the camera stands, over the ground, to look at a point.
constexpr Vec3 kViewOffset{-32.5f, 0, -70};
constexpr Vec3 kBusStop{-50, 0, -20};
/// The share of the way that it covers in a second, and of the zoom in a frame.
constexpr float kGlideRate = 2;
constexpr float kZoomRate = 0.1f;
constexpr float kGlideZoom = 20;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

void UIController::FindCameras() {
  mainCamera = Camera::Main();
  mobileTouchCamera = mainCamera ? mainCamera->GetComponent<TouchCamera>() : nullptr;
}

void UIController::DisableMobileTouchCamera() {
  if (!mobileTouchCamera) FindCameras();
  ForceMobileTouchCameraState(false);
}

void UIController::EnableMobileTouchCamera() {
  const MissionController* missions = MissionController::instance.Get();
  const Ref<MissionData> mission = missions ? missions->ActiveMissionData() : nullptr;
  ForceMobileTouchCameraState(!(mission && mission->followCustomer && !mission->complete()));
}

void UIController::ForceMobileTouchCameraState(bool value) {
  if (mobileTouchCamera) mobileTouchCamera->SetEnabled(value);
}

void UIController::MoveCameraTo(Vec3 targetPosition) {
  log::Info("Moving camera to ({}, {}, {})", targetPosition.x, targetPosition.y, targetPosition.z);
  cameraMoveTarget = targetPosition;
}

void UIController::MoveCameraToBus() { MoveCameraTo(kBusStop); }

Vec3 UIController::GlideLookPoint(Vec3 target) const {
  // Across the middle the buttons along the top reach too far in for a marker to pass between
  // them, so the target sits low enough for its marker to stand clear below them.
  const Vec2 screen = mainCamera->ScreenSize();
  const Vec3 ground{target.x, 0, target.z};
  const float markerPixels = mainCamera->WorldToScreenPoint(ground + kUp * glideMarkerHeight).y -
                             mainCamera->WorldToScreenPoint(ground).y;
  const float half = screen.y / 2;
  const float fromBottom =
      std::clamp(screen.y - glideClearTop - markerPixels, std::min(glideClearBottom, half), half);
  const std::optional<Vec3> middle = mobileTouchCamera->GroundAt(screen / 2.0f);
  const std::optional<Vec3> aim = mobileTouchCamera->GroundAt({screen.x / 2, fromBottom});
  if (!middle || !aim) return ground;
  return ground + (*middle - *aim);
}

void UIController::GlideCamera() {
  if (!cameraMoveTarget || !mainCamera || !mobileTouchCamera) return;
  DisableMobileTouchCamera();
  SceneObject& rig = mainCamera->Object();
  Vec3 goal = GlideLookPoint(*cameraMoveTarget) + kViewOffset;
  goal.y = rig.Position().y;
  rig.SetPosition(Lerp(rig.Position(), goal, Clamp01(kGlideRate * Time::Delta())));
  mainCamera->orthographicSize = Lerp(mainCamera->orthographicSize, kGlideZoom, kZoomRate);
  if (Distance(rig.Position(), goal) >= kArrivalDistance) return;

  cameraMoveTarget.reset();
  if (openPopups.empty()) EnableMobileTouchCamera();
  CameraMoveFinished.Raise();
}

}  // namespace game
