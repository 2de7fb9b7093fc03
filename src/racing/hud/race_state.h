#pragma once

#include <memory>

#include "framework/engine_names.h"

namespace game {

class Driver;
class RacingGameMode;
class SkillUI;

/// The energy that the driver's skills share in a race, and the row of their buttons.
class RaceState : public Component {
 public:
  static constexpr float kFullEnergy = 3;

  static void Describe(Schema<RaceState>& schema);

  void OnStart() override;
  void OnUpdate() override;

  /// It may go below 0.
  void ConsumeEnergy(float amount) { energy -= amount; }

  std::vector<Ref<SkillUI>> skills;
  float energy = kFullEnergy;
  /// The one on this object, whose car the skills act on.
  Ref<RacingGameMode> racingGameMode;

 private:
  Ref<Slider> energyMeter;
  Ref<SceneObject> skillsContainer;
  std::vector<Ref<SceneObject>> skillObjects;
  std::shared_ptr<Driver> currentDriver;
};

}  // namespace game
