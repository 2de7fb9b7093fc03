/*
 * Each late update compares the car this object hangs under with the last one, and on a change
 * lowers the old car's floaters before raising the new one's.
 */
#include "modes/tag/crown_attachment.h"

#include "engine/content/schema.h"
#include "online/floaters/floater.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void CrownAttachment::Describe(Schema<CrownAttachment>& schema) {
  schema.Field("attached", &CrownAttachment::attached);
  schema.Field("floaterLift", &CrownAttachment::floaterLift);
  schema.Readout("player", [](const CrownAttachment& crown) { return int{crown.player}; });
}

}  // namespace game

namespace game {

// The racing mode moves the crown from car to car as the lead changes.
void CrownAttachment::OnLateUpdate() {
  const Ref<VehicleController> vehicle = Object().GetComponentInParent<VehicleController>();
  const Ref<SceneObject> car = vehicle ? vehicle->bodySyncTransform : nullptr;
  if (car == wearer) return;
  // Comes before the assignment because it also clears `wearer`.
  Lower();
  wearer = car;
  if (!car) return;
  for (const Ref<Floater>& floater : FindComponents<Floater>()) {
    if (floater->target != car) continue;
    // Added to the offset, not set: 10 becomes 54 with a lift of 44, and Lower brings back 10.
    floater->screenOffset.y += floaterLift;
    raised.push_back(floater);
  }
}

void CrownAttachment::Lower() {
  for (const Ref<Floater>& floater : raised) {
    if (floater) floater->screenOffset.y -= floaterLift;
  }
  raised.clear();
  // After a disable this makes the next late update raise the floaters again, even for the same
  // car.
  wearer = nullptr;
}

}  // namespace game
