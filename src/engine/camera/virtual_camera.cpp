/*
 * Keeps a list of the enabled virtual cameras and moves each one towards what it follows and looks
 * at. Every late update places the object before aiming it, because the direction to look in
 * depends on the new position. `Foremost` picks from that list the camera that `CameraBrain`
 * shows.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/tracked_dolly.h"
#include "engine/content/schema.h"
#include "engine/scene/time.h"

namespace engine {

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
  schema.Field("orthographic", &VirtualCamera::orthographic);
  schema.Field("fieldOfView", &VirtualCamera::fieldOfView);
  schema.Field("orthographicSize", &VirtualCamera::orthographicSize);
  schema.Field("nearClip", &VirtualCamera::nearClip);
  schema.Field("farClip", &VirtualCamera::farClip);
  schema.Field("priority", &VirtualCamera::priority);
  schema.Field("follow", &VirtualCamera::follow);
  schema.Field("followOffset", &VirtualCamera::followOffset);
  schema.Field("followDamping", &VirtualCamera::followDamping);
  schema.Field("lookAt", &VirtualCamera::lookAt);
  schema.Field("lookAtOffset", &VirtualCamera::lookAtOffset);
  schema.Field("lookAtDamping", &VirtualCamera::lookAtDamping);
}

Ref<VirtualCamera> VirtualCamera::Foremost() {
  Ref<VirtualCamera> foremost;
  for (const Ref<VirtualCamera>& camera : *enabledCameras) {
    // `OnEnable` appends to the list, so letting equals replace the earlier find makes the one
    // enabled last win.
    if (!foremost || camera->priority >= foremost->priority) foremost = camera;
  }
  return foremost;
}

void VirtualCamera::OnEnable() {
  enabledCameras->emplace_back(this);
  // Makes `Closing` return 1 in the first update, so the camera starts at its goal and does not
  // drift in from where it was left.
  settled = false;
}

void VirtualCamera::OnDisable() { std::erase(*enabledCameras, this); }

void VirtualCamera::OnLateUpdate() {
  Place();
  Aim();
  settled = true;
}

float VirtualCamera::Closing(float damping) const {
  // With a damping of 0.5 and a frame of 0.1 seconds, the share is 1 - e^-0.2, about 0.18.
  return settled && damping > 0 ? 1 - std::exp(-Time::Delta() / damping) : 1;
}

void VirtualCamera::Place() {
  const float closing = Closing(followDamping);
  if (const Ref<TrackedDolly> dolly = GetComponent<TrackedDolly>(); dolly && dolly->IsEnabled()) {
    // The dolly takes precedence over `followOffset`, and tracks `lookAt` when there is nothing to
    // follow.
    dolly->Roll(follow ? follow : lookAt, closing);
  } else if (follow) {
    Object().SetPosition(Lerp(Object().Position(), follow->Position() + followOffset, closing));
  }
}

void VirtualCamera::Aim() {
  if (!lookAt) return;
  const Quat goal = LookRotation(lookAt->Position() + lookAtOffset - Object().Position());
  Object().SetRotation(Slerp(Object().Rotation(), goal, Closing(lookAtDamping)));
}

}  // namespace engine
