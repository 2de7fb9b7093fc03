/*
 * Swaps the prop on a car model: the old one is destroyed, and the prefab listed for the new id is
 * instantiated under propParent.
 */
#include "tycoon_ui/customizations/car_prop_enabler.h"

#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"

namespace game {

void CarPropEnabler::Describe(Schema<CarPropEnabler>& schema) {
  schema.Required("propParent", &CarPropEnabler::propParent);
  schema.Field("propPrefabs", &CarPropEnabler::propPrefabs);
}

void CarPropEnabler::EnableProps(const std::string& id) {
  if (id == currentId) return;
  if (currentProp) currentProp->Destroy();
  currentProp = nullptr;
  const auto prop =
      std::ranges::find_if(propPrefabs, [&](const PropInfo& info) { return info.id == id; });
  if (prop == propPrefabs.end()) {
    // Without this, asking for the destroyed prop's id again would return early and show nothing.
    currentId.clear();
    return;
  }
  currentProp = Instantiate(prop->propPrefab, propParent);
  currentId = id;
}

}  // namespace game
