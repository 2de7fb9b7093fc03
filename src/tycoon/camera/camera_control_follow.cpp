/*
 * Moves the camera rig after a customer or a track car, and gives the camera back to touch when
 * the follow ends. A search repeats until it finds a target and then switches the touch camera
 * off. From there Follow moves the rig step by step, scaled by the length of the frame, or brings
 * it back to the world origin when there is no target.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "tycoon/camera/camera_control.h"
#include "tycoon/customers/customer.h"
#include "tycoon/track_cars/city_car_race.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr float kSearchInterval = 0.5f;
constexpr float kFollowZoom = 15;
/// The share of the way that the rig covers in a second.
constexpr float kCustomerRate = 1;
constexpr float kCarRate = 2;
constexpr float kRestingDistance = 0.1f;
// Weight of the newest reading: from rest, a steady speed of 10 is taken as 2, then 3.6, then
// 4.88.
constexpr float kVelocityShare = 0.2f;

std::string_view FlagText(bool on) { return on ? "True" : "False"; }

void GiveCameraBack() {
  log::Info("Enabling mobiletouchcamera");
  UIController::instance->EnableMobileTouchCamera();
}

bool IsLost(const std::optional<Ref<SceneObject>>& target) { return target && !*target; }

}  // namespace

void CameraControl::Initialize() {
  const Ref<MissionData> mission = MissionController::instance->ActiveMissionData();
  if (!mission) return;
  if (mission->followCustomer) {
    FollowCustomer(true);
  } else if (mission->followCar) {
    FollowCar(true);
  }
}

void CameraControl::FollowCustomer(bool on) {
  log::Info("Setting customer follow to {}", FlagText(on));
  followCustomer = on;
  // Emptied before the search, since FindCustomer returns at once while a target is set.
  targetCustomer.reset();
  if (on) {
    FindCustomer();
  } else {
    GiveCameraBack();
  }
}

void CameraControl::FollowCar(bool on) {
  log::Info("Setting car follow to {}", FlagText(on));
  followCar = on;
  targetCar.reset();
  if (on) {
    FindCar();
  } else {
    GiveCameraBack();
  }
}

void CameraControl::FindCustomer() {
  // A delayed retry may arrive after the follow was switched off or another search succeeded, and
  // must then do nothing.
  if (!followCustomer || targetCustomer) return;
  const Ref<Customer> customer = customersContainer->GetComponentInChildren<Customer>();
  if (!customer) {
    CallAfter(kSearchInterval, &CameraControl::FindCustomer);
    return;
  }
  targetCustomer = Ref(customer->Object());
  UIController::instance->DisableMobileTouchCamera();
}

void CameraControl::FindCar() {
  if (!followCar || targetCar) return;
  const std::vector<Ref<CityCarRace>> cars = carsContainer->GetComponentsInChildren<CityCarRace>();
  if (cars.empty()) {
    CallAfter(kSearchInterval, &CameraControl::FindCar);
    return;
  }
  // The first car that needs no fix is preferred; if all need one, the front car is taken.
  const auto sound =
      std::ranges::find_if(cars, [](const Ref<CityCarRace>& car) { return !car->IsFixNeeded(); });
  const Ref<CityCarRace> car = sound == cars.end() ? cars.front() : *sound;
  targetCar = Ref(car->Object());
  const Ref<MissionData> mission = MissionController::instance->ActiveMissionData();
  if (mission && mission->type == MissionType::FixCars)
    car->CreateAccident(DepartmentType::Refueling);
  UIController::instance->DisableMobileTouchCamera();
}

void CameraControl::Follow() {
  if (DropLostTarget()) return;
  if (targetCustomer) {
    GlideTo(Ahead(**targetCustomer, kCustomerRate), kCustomerRate);
  } else if (targetCar) {
    GlideTo(Ahead(**targetCar, kCarRate), kCarRate);
  } else {
    ReturnToOrigin();
  }
}

// Clears one lost target a call, the car first, and switches its follow off. True tells Follow to
// leave the rig where it is for this step.
bool CameraControl::DropLostTarget() {
  if (IsLost(targetCar)) {
    followCar = false;
    targetCar.reset();
  } else if (IsLost(targetCustomer)) {
    followCustomer = false;
    targetCustomer.reset();
  } else {
    return false;
  }
  UIController::instance->ForceMobileTouchCameraState(true);
  return true;
}

Vec3 CameraControl::Ahead(SceneObject& target, float rate) {
  // Covering a share of the way each frame, the rig trails a moving target by a steady distance,
  // which on the track put the car under the side buttons. Aiming that far ahead keeps it in the
  // middle.
  const Vec3 position = target.Position();
  const float frame = Time::Delta();
  // A new target must not inherit the speed of the last one, so its first step aims straight at
  // it.
  if (followed.Get() != &target) followedVelocity = Vec3(0);
  if (followed.Get() == &target && frame > 0) {
    // Averaged over a few frames, since not every frame moves a body.
    followedVelocity =
        Lerp(followedVelocity, (position - followedPosition) / frame, kVelocityShare);
  }
  followed = Ref(target);
  followedPosition = position;
  const float share = Clamp01(rate * frame);
  // With no time passed, the division below would be by zero.
  if (share <= 0) return position;
  // At rate 2 and a frame of 0.05 the share is 0.1, so a speed of 10 gives a lead of 10 * 0.05 *
  // 0.9 / 0.1 = 4.5. That is the steady gap: the target adds 0.5 and the rig covers a tenth of 5.
  return position + followedVelocity * (frame * (1 - share) / share);
}

void CameraControl::GlideTo(Vec3 targetPos, float rate) {
  Object().SetPosition(Lerp(Object().Position(), targetPos, Clamp01(rate * Time::Delta())));

  const float share = Clamp01(Time::Delta());
  camera->orthographicSize = Lerp(camera->orthographicSize, kFollowZoom, share);
  SceneObject& eye = camera->Object();
  eye.SetLocalPosition(Lerp(eye.LocalPosition(), mobileTouchCameraStartPosition, share));
}

void CameraControl::ReturnToOrigin() {
  const Vec3 position = Object().Position();
  // Ever smaller steps would never quite arrive, so close to the origin the rig rests.
  if (Length(position) <= kRestingDistance) return;
  Object().SetPosition(Lerp(position, Vec3(0), Clamp01(Time::Delta())));
}

}  // namespace game
