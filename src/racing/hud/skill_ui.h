#pragma once

#include "tycoon_ui/cars/driver_skill.h"

namespace game {

class PlayerVehicleController;
class RaceState;

/// The button of one of the driver's skills in a race. A tap runs the skill for its duration,
/// while it drains the energy that all skills share.
class SkillUI : public Component {
 public:
  static void Describe(Schema<SkillUI>& schema);

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Initialize();
  void Activate();
  void Deactivate();

  DriverSkill skill;
  Ref<RaceState> raceState;
  float skillTimerBase = 0.15f;
  float skillTimer = 0;
  bool active = false;

 private:
  /// The flag of the local human's driver that this kind of skill sets, if any.
  bool* Flag() const;
  Ref<PlayerVehicleController> Driver() const;

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Slider> skillProgress;
  bool initialized = false;
};

}  // namespace game
