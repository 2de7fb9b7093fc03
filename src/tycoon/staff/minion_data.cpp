/*
 * Binds a minion design's fields to their names in the content; `id` is required, as the saved
 * level is found by it.
 */
#include "tycoon/staff/minion_data.h"

#include "engine/content/schema.h"

namespace game {

void MinionData::Describe(Schema<MinionData>& schema) {
  schema.Required("id", &MinionData::id);
  // The name in the content differs from the member's.
  schema.Field("mechanicType", &MinionData::type);
  schema.Field("title", &MinionData::title);
  schema.Field("effect", &MinionData::effect);
  schema.Field("titleLocalized", &MinionData::titleLocalized);
  schema.Field("effectLocalized", &MinionData::effectLocalized);
  schema.Field("icon", &MinionData::icon);
}

}  // namespace game
