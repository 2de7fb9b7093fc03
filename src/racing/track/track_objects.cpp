#include "engine/content/schema.h"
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

}  // namespace game
