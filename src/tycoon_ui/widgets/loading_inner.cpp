/*
 * Turns its object about the z axis by a fixed angle each physics step.
 */
#include "tycoon_ui/widgets/loading_inner.h"

#include "engine/content/schema.h"

namespace game {

void Loading_inner::Describe(Schema<Loading_inner>& schema) {
  schema.Field("rotationSpeed", &Loading_inner::rotationSpeed);
}

void Loading_inner::OnPhysicsStep() {
  constexpr float kFullTurn = 360;
  rotation += rotationSpeed;
  // Wrapping at both ends lets it spin either way: at a speed of -5, 0 goes to -5, becomes 360,
  // and then falls to 355.
  if (rotation <= 0) {
    rotation = kFullTurn;
  } else if (rotation >= kFullTurn) {
    rotation = 0;
  }
  Object().SetLocalEuler({0, 0, rotation});
}

}  // namespace game
