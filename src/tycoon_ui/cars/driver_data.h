#pragma once

#include "framework/engine_names.h"

namespace game {

class CharacterData;
class DriverSkillData;
class VehicleDefinition;

/// The design of the driver of one garage car.
class DriverData : public Asset {
 public:
  static void Describe(Schema<DriverData>& schema);

  /// Part of each of their save keys.
  std::string id;
  std::vector<Ref<DriverSkillData>> skills;
  Ref<CharacterData> character;
  Ref<VehicleDefinition> vehicle;
};

}  // namespace game
