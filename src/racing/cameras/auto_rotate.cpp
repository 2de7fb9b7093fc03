/*
 * Turns the object each frame by its speeds times the frame's length, so the spin does not depend
 * on the frame rate.
 */
#include "racing/cameras/auto_rotate.h"

#include "engine/content/schema.h"

namespace game {

void AutoRotate::Describe(Schema<AutoRotate>& schema) {
  schema.Field("xSpeed", &AutoRotate::xSpeed);
  schema.Field("ySpeed", &AutoRotate::ySpeed);
  schema.Field("zSpeed", &AutoRotate::zSpeed);
}

void AutoRotate::OnUpdate() { Object().Rotate(Vec3(xSpeed, ySpeed, zSpeed) * Time::Delta()); }

}  // namespace game
