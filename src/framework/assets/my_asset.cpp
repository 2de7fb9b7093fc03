#include "framework/assets/my_asset.h"

#include "engine/content/schema.h"

namespace game {

void MyAsset::Describe(Schema<MyAsset>& schema) { schema.Required("id", &MyAsset::id); }

}  // namespace game
