/*
 * Adds drag to bodies that enter the volume and takes the same amount off when they are released.
 * `bodies` holds those now slowed, so the two drag values must not change while it has entries.
 */
#include "racing/surfaces/surface_trigger.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

void SurfaceTrigger::Describe(Schema<SurfaceTrigger>& schema) {
  schema.Field("linearDrag", &SurfaceTrigger::linearDrag);
  schema.Field("angularDrag", &SurfaceTrigger::angularDrag);
}

void SurfaceTrigger::OnTriggerEnter(Collider& other) {
  const Ref<RigidBody> body = other.AttachedBody();
  // A body with several colliders can enter more than once, but gets the drag once.
  if (!body || std::ranges::count(bodies, body) > 0) return;
  bodies.push_back(body);
  body->drag += linearDrag;
  body->angularDrag += angularDrag;
}

void SurfaceTrigger::OnTriggerExit(Collider& other) { Release(other.AttachedBody()); }

// A volume that goes away reports no exits, and would slow those inside it for good.
void SurfaceTrigger::OnDisable() {
  while (!bodies.empty()) Release(bodies.back());
}

// Takes a copy, as OnDisable passes an element of the very list that is erased from. The erase
// comes before the null test, so an empty entry also leaves the list and that loop ends.
void SurfaceTrigger::Release(Ref<RigidBody> body) {
  if (std::erase(bodies, body) == 0 || !body) return;
  body->drag -= linearDrag;
  body->angularDrag -= angularDrag;
}

}  // namespace game
