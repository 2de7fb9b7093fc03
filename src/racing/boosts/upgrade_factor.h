#pragma once

#include <string_view>

namespace game {

class VehicleController;

/// How strong a car's special ability is at that level; 1 for a car without a definition.
float UpgradeFactor(const VehicleController& vehicle, int level);
/// The same at the level that the car was entered with.
float UpgradeFactor(const VehicleController& vehicle);
void LogUpgrade(const VehicleController& vehicle, std::string_view ability, float value);

}  // namespace game
