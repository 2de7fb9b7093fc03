/*
 * Picks a random start along the path for a dolly cart or for a virtual camera's tracked dolly. A
 * cart is finished at once, while a dolly goes over to auto mode after a delay.
 */
#include "racing/track/set_track_position.h"

#include "engine/camera/dolly_cart.h"
#include "engine/camera/tracked_dolly.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/schema.h"

namespace game {
namespace {

constexpr double kAutoDollyDelay = 0.5;

}  // namespace

void SetTrackPosition::Describe(Schema<SetTrackPosition>& schema) {
  schema.Action("EnableAutoDolly", &SetTrackPosition::EnableAutoDolly);
}

void SetTrackPosition::OnStart() {
  Random& random = Random::Shared();
  if (const auto cart = GetComponent<engine::DollyCart>()) {
    cart->distance = random.Range(0.0f, cart->PathLength());
    return;
  }
  const auto dolly = GetComponent<engine::TrackedDolly>();
  if (GetComponent<engine::VirtualCamera>() && dolly) {
    dolly->distance = random.Range(0.0f, dolly->PathLength());
  }
  // For the first half second the camera keeps its random place, which auto mode then moves it
  // away from.
  CallAfter(kAutoDollyDelay, &SetTrackPosition::EnableAutoDolly);
}

void SetTrackPosition::EnableAutoDolly() {
  const auto dolly = GetComponent<engine::TrackedDolly>();
  if (GetComponent<engine::VirtualCamera>() && dolly) dolly->autoDolly = true;
}

}  // namespace game
