/*
 * Binds track settings and race conditions to data, and turns a condition into a grip factor and a
 * label.
 */
#include "engine/content/schema.h"
#include "engine/content/terms.h"
#include "engine/core/enum_names.h"
#include "racing/track/racing_condition.h"
#include "racing/track/track_settings.h"

namespace game {

void TrackSettings::Describe(Schema<TrackSettings>& schema) {
  schema.Field("lapCount", &TrackSettings::lapCount);
}

void RacingCondition::Describe(Schema<RacingCondition>& schema) {
  schema.Required("type", &RacingCondition::type);
  schema.Field("conditionStrength", &RacingCondition::conditionStrength);
}

float RacingCondition::GripFactor() const {
  // A slippery road is left to the track's own surfaces.
  const bool takesGrip = type == Type::Hot || type == Type::Frozen;
  // A hot race of strength 0.8 gives 0.8; a strength of 0 or less counts as no effect and gives 1.
  return takesGrip && conditionStrength > 0 ? conditionStrength : 1;
}

std::string RacingCondition::Label() const {
  // The key is built from the enumerator's name, so renaming one changes the text looked up.
  return engine::Translate(fmt::format("Races/Condition/{}", engine::EnumName(type)));
}

}  // namespace game
