/*
 * Turns a car's speed into engine pitch and volume, and plays the tyre squeal of the local human's
 * car. OnStart finds the vehicle, without which OnUpdate does nothing. Each frame FollowSpeed
 * moves two smoothed values, and the second, `speed`, drives the sound.
 */
#include "racing/sound/engine_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/flow/game_controller.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// How far from the camera towards the car the listener is.
constexpr float kListenerShare = 0.95f;

}  // namespace

void EngineSfx::Describe(Schema<EngineSfx>& schema) {
  schema.Required("engine", &EngineSfx::engine);
  schema.Required("drift", &EngineSfx::drift);
  schema.Field("followSpeed", &EngineSfx::followSpeed);
  schema.Field("throttleSpeed", &EngineSfx::throttleSpeed);
}

void EngineSfx::OnStart() {
  engine->playOnEnable = drift->playOnEnable = false;
  vehicle = Object().Root().GetComponentInChildren<VehicleController>();
  if (!vehicle || !GameController::IsRacing()) return;
  engine->Play();
  if (!vehicle->IsLocalHumanPlayer()) return;
  listener = FindObjectWithTag("AudioListener");
  camera = Camera::Main();
}

void EngineSfx::OnUpdate() {
  if (!vehicle) return;
  const bool isOurs = vehicle->IsLocalHumanPlayer();
  UpdateSqueal(isOurs);
  if (listener) MoveListener();
  FollowSpeed();
  // Our car's volume runs from 0.8 to 1, which it reaches at a `speed` of 0.2; another car's
  // starts at 0.4 and needs 0.6.
  engine->pitch = Clamp01(speed) + (isOurs ? 0.5f : 0.4f);
  engine->volume = Clamp01(speed + (isOurs ? 0.8f : 0.4f));
}

void EngineSfx::UpdateSqueal(bool isOurs) const {
  // Acts only when drift and sound disagree, so a squeal under way is not restarted each frame.
  if (!isOurs || vehicle->IsDrifting() == drift->IsPlaying()) return;
  if (vehicle->IsDrifting()) {
    drift->Play();
  } else {
    drift->Stop();
  }
}

void EngineSfx::MoveListener() const {
  const SceneObject& body = vehicle->body->Object();
  const SceneObject& eye = camera ? camera->Object() : body;
  listener->SetPose(Lerp(eye.Position(), body.Position(), kListenerShare), eye.Rotation());
}

void EngineSfx::FollowSpeed() {
  adaptiveMaxSpeed = std::max(adaptiveMaxSpeed, vehicle->currentSpeed);
  // A car that settles on its springs on the grid has not yet shown what full revs are.
  const float rpm = adaptiveMaxSpeed > 1 ? vehicle->currentSpeed / adaptiveMaxSpeed : -1;
  // With a top speed of 40 so far, 20 gives an rpm of 0.5, which `targetRpm` reaches from 0 in
  // 1.25 seconds at 0.4 a second. An rpm of -1 pulls it down to 0, where the clamp holds it.
  targetRpm = Clamp01(targetRpm + engine::Sign(rpm - targetRpm) * Time::Delta() * throttleSpeed);
  speed += engine::Sign(targetRpm - speed) * Time::Delta() * followSpeed;
}

}  // namespace game
