/*
 * Binds the content keys of a driver's design to its fields; the id and character are required, as
 * save keys and screens are built from them.
 */
#include "tycoon_ui/cars/driver_data.h"

#include "engine/content/schema.h"
#include "online/items/vehicle_definition.h"
#include "tycoon_ui/cars/driver_skill_data.h"
#include "tycoon_ui/characters/character_data.h"

namespace game {

void DriverData::Describe(Schema<DriverData>& schema) {
  schema.Required("id", &DriverData::id);
  schema.Field("skills", &DriverData::skills);
  schema.Required("character", &DriverData::character);
  schema.Field("vehicle", &DriverData::vehicle);
}

}  // namespace game
