#include "tycoon/departments/garage_data.h"

#include "engine/content/schema.h"

namespace game {

void GarageData::Describe(Schema<GarageData>& schema) {
  schema.Required("localizedTitle", &GarageData::localizedTitle);
  schema.Field("localizedDescription", &GarageData::localizedDescription);
  schema.Required("icon", &GarageData::icon);
}

}  // namespace game
