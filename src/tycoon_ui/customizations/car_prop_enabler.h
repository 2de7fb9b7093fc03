#pragma once

#include "framework/assets/my_asset.h"
#include "framework/engine_names.h"

namespace game {

/// Shows on a car model the prop of the customisation that it wears, or none.
class CarPropEnabler : public Component {
 public:
  static void Describe(Schema<CarPropEnabler>& schema);

  void EnableProps(const std::string& id);

  Ref<SceneObject> CurrentProp() const { return currentProp; }

 private:
  Ref<SceneObject> propParent;
  std::vector<PropInfo> propPrefabs;
  Ref<SceneObject> currentProp;
  std::string currentId;
};

}  // namespace game
