/*
 * Registers the default picture and the picture list with the schema, under their member names.
 */
#include "framework/assets/icon_collection.h"

#include "engine/content/schema.h"

namespace game {

void IconCollection::Describe(Schema<IconCollection>& schema) {
  schema.Field("DefaultIcon", &IconCollection::DefaultIcon);
  schema.Field("Icons", &IconCollection::Icons);
}

}  // namespace game
