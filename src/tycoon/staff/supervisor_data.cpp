/*
 * Ties the content keys of a supervisor's design to its fields. Only `type` has a key that differs
 * from its name, "supervisorType", so renaming the field must leave that key alone.
 */
#include "tycoon/staff/supervisor_data.h"

#include "engine/content/schema.h"
#include "tycoon/boosters/perma_booster_data.h"

namespace game {

void SupervisorData::Describe(Schema<SupervisorData>& schema) {
  schema.Field("supervisorType", &SupervisorData::type);
  schema.Field("icon", &SupervisorData::icon);
  schema.Field("title", &SupervisorData::title);
  schema.Field("description", &SupervisorData::description);
  schema.Field("boosters", &SupervisorData::boosters);
  schema.Field("buyCost", &SupervisorData::buyCost);
  schema.Field("upgradeCostPerLevel", &SupervisorData::upgradeCostPerLevel);
  schema.Field("maxLevel", &SupervisorData::maxLevel);
}

}  // namespace game
