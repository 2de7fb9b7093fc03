#pragma once

#include "framework/engine_names.h"

namespace game {

class VehicleDefinition;
class VehicleStatus;

namespace VehicleModels {

/// The vehicle's model under `parent`, wearing the paint that `owned` has chosen, on `parent`'s
/// layer and taking no shadows. Null for a vehicle without a model.
Ref<SceneObject> Build(const VehicleDefinition& vehicle, const VehicleStatus* owned,
                       Ref<SceneObject> parent);
/// Each part of the model pops as it appears.
void Punch(SceneObject& model);

}  // namespace VehicleModels
}  // namespace game
