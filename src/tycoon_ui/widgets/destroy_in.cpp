/*
 * Adds up frame time and destroys its object on the first frame where the total exceeds the limit.
 */
#include "tycoon_ui/widgets/destroy_in.h"

#include "engine/content/schema.h"

namespace game {

void DestroyIn::Describe(Schema<DestroyIn>& schema) {
  schema.Field("timeTillDestroying", &DestroyIn::timeTillDestroying);
}

void DestroyIn::OnUpdate() {
  timer += Time::Delta();
  if (timer > timeTillDestroying) Object().Destroy();
}

}  // namespace game
