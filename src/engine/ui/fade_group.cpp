/*
 * Narrows the look it is given: alpha multiplies, so 0.5 within 0.5 leaves 0.25, and the switches
 * can turn an answer off but not on again.
 */
#include "engine/ui/fade_group.h"

#include "engine/content/schema.h"

namespace engine {

void FadeGroup::Describe(Schema<FadeGroup>& schema) {
  schema.Field("alpha", &FadeGroup::alpha);
  schema.Field("interactable", &FadeGroup::interactable);
  schema.Field("catchesPointer", &FadeGroup::catchesPointer);
}

void FadeGroup::AdjustLook(Look& look) const {
  look.alpha *= Clamp01(alpha);
  look.interactable &= interactable;
  look.catchesPointer &= catchesPointer;
}

}  // namespace engine
