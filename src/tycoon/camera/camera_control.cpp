/*
 * Turns touches into taps on the world and saves screenshots. `HandleTouch` follows the first
 * touch from press to lift and calls `Pick` if it was short, nearly still and not begun on the
 * interface. `Pick` sends a message to the label under the finger or, failing that, to the object
 * that a ray from the camera hits.
 */
#include "tycoon/camera/camera_control.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/find.h"
#include "engine/ui/interface.h"
#include "framework/flow/game_controller.h"
#include "platform/storage/data_folder.h"
#include "tycoon_ui/widgets/touchable.h"

namespace game {
namespace {

// Has to match the name under which a receiver registers its action, as `WorldAdTrigger` does with
// "Touched".
constexpr std::string_view kTouchedMessage = "Touched";
constexpr std::string_view kScreenshotFile = "screenshot.png";

}  // namespace

void CameraControl::Describe(Schema<CameraControl>& schema) {
  schema.Field("dragSensitivity", &CameraControl::dragSensitivity);
  schema.Field("swipeLengthSensitivity", &CameraControl::swipeLengthSensitivity);
  schema.Required("camera", &CameraControl::camera);
  schema.Required("customersContainer", &CameraControl::customersContainer);
  schema.Required("carsContainer", &CameraControl::carsContainer);
  schema.Required("renderTexture", &CameraControl::renderTexture);
  schema.Action("FollowCustomer", &CameraControl::FollowCustomer);
  schema.Action("FollowCar", &CameraControl::FollowCar);
}

void CameraControl::OnCreate() {
  instance = *this;
  mobileTouchCameraStartPosition = camera->Object().LocalPosition();
}

void CameraControl::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &CameraControl::Initialize);
}

void CameraControl::OnUpdate() {
  HandleTouch();
  Follow();
  if (engine::Input::Get().WasPressed(engine::Key::S)) TakeScreenshot();
}

void CameraControl::HandleTouch() {
  // Stands before the early return, so time counts for as long as a press is open, even in a frame
  // that reports no touches.
  if (dragged) dragTime += Time::Delta();
  const auto touches = engine::Input::Get().Touches();
  if (touches.empty()) return;

  const engine::Touch touch = touches.front();
  if (touch.phase == engine::TouchPhase::Began) {
    // Decided at the press, so a touch that begins on the interface never picks the world,
    // wherever it is lifted.
    pointerOverUI = bool(engine::Interface::Get().TopmostAt(touch.position));
    swipeStartPos = touch.position;
    dragTime = 0;
    dragged = true;
  } else if (touch.IsLifted()) {
    // The distance is the straight line from press to lift, so a finger that wanders and quickly
    // returns still taps. Both limits are exclusive: a sensitivity of 0 rules out taps altogether.
    // A touch lifted in a phase other than Ended closes the press and picks nothing.
    const bool isTap = dragged && touch.phase == engine::TouchPhase::Ended && !pointerOverUI &&
                       dragTime < dragSensitivity &&
                       glm::distance(swipeStartPos, touch.position) < swipeLengthSensitivity;
    dragged = false;
    if (isTap) Pick(touch.position);
  }
}

void CameraControl::Pick(Vec2 screenPoint) const {
  // A label that stands for something, such as a shop's takings, is drawn over all that lies
  // behind it, so a tap on it means what it stands for.
  for (const Ref<Touchable>& touchable : engine::FindComponents<Touchable>()) {
    // The first label that matches takes the tap, and the return keeps the object behind it from
    // getting the message as well.
    if (touchable->IsLabelAt(*camera, screenPoint)) {
      touchable->Object().Send(kTouchedMessage);
      return;
    }
  }
  const Camera::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (const auto hit = engine::physics::Raycast(ray.origin, ray.direction)) {
    hit->collider->Object().Send(kTouchedMessage);
  }
}

void CameraControl::TakeScreenshot() const {
  // The picture takes its size from `renderTexture`, not from the screen.
  const engine::Bytes png = camera->Capture({renderTexture->width, renderTexture->height}).ToPng();
  try {
    platform::DataFolder::Get().Write(kScreenshotFile, std::string(png.begin(), png.end()));
    log::Info("Screenshot saved.");
  } catch (const platform::FileError& error) {
    // A failed write is only logged, so the game carries on without the picture.
    log::Error("The screenshot was not saved: {}", error.what());
  }
}

}  // namespace game
