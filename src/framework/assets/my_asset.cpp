/*
 * Describes an asset's id, and a prop's id and prefab, to the schema as required values.
 */
#include "framework/assets/my_asset.h"

#include "engine/content/schema.h"

namespace game {

void MyAsset::Describe(Schema<MyAsset>& schema) { schema.Required("id", &MyAsset::id); }

void PropInfo::Describe(Schema<PropInfo>& schema) {
  schema.Required("id", &PropInfo::id);
  schema.Required("propPrefab", &PropInfo::propPrefab);
}

}  // namespace game
