/*
 * Turns its object by rotationSpeed times the elapsed time, so 90 makes a quarter turn a second.
 */
#include "racing/cameras/rotate.h"

#include "engine/content/schema.h"

namespace game {

void Rotate::Describe(Schema<Rotate>& schema) {
  schema.Field("rotationSpeed", &Rotate::rotationSpeed);
}

void Rotate::OnPhysicsStep() { Object().Rotate(Vec3(0, rotationSpeed * Time::Delta(), 0)); }

}  // namespace game
