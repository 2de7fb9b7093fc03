/*
 * Registers a computer car's look with the schema, using `Field` throughout and `Required` for
 * none of its entries.
 */
#include "tycoon_ui/cars/bot_car_data.h"

#include "engine/content/schema.h"
#include "engine/modelling/model.h"

namespace game {

void BotCarData::Describe(Schema<BotCarData>& schema) {
  schema.Field("title", &BotCarData::title);
  schema.Field("unlockLevel", &BotCarData::unlockLevel);
  schema.Field("icon", &BotCarData::icon);
  schema.Field("meshes", &BotCarData::meshes);
}

}  // namespace game
