/*
 * Declares the content fields of a shop kind: title and icon are required, while description,
 * supervisor and minions are not; `Department::LoadSupervisor` copes with a missing supervisor.
 */
#include "tycoon/departments/garage_data.h"

#include "engine/content/schema.h"
#include "tycoon/staff/minion_data.h"
#include "tycoon/staff/supervisor_data.h"

namespace game {

void GarageData::Describe(Schema<GarageData>& schema) {
  schema.Required("localizedTitle", &GarageData::localizedTitle);
  schema.Field("localizedDescription", &GarageData::localizedDescription);
  schema.Required("icon", &GarageData::icon);
  schema.Field("supervisor", &GarageData::supervisor);
  schema.Field("minions", &GarageData::minions);
}

}  // namespace game
