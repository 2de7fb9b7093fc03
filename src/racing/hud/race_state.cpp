/*
 * Deals the driver's skills out to the HUD's buttons once at start, then copies the shared energy
 * into the meter on every update. The draining is done by the buttons: each gets a reference back
 * to this object and calls `ConsumeEnergy` while its skill runs.
 */
#include "racing/hud/race_state.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/slider.h"
#include "modes/racing/racing_game_mode.h"
#include "racing/hud/skill_ui.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/driver_skill_data.h"

namespace game {

void RaceState::Describe(Schema<RaceState>& schema) {
  schema.Required("energyMeter", &RaceState::energyMeter);
  schema.Required("skillsContainer", &RaceState::skillsContainer);
  schema.Readout("energy", [](const RaceState& state) { return state.energy; });
}

void RaceState::OnStart() {
  racingGameMode = GetComponent<RacingGameMode>();
  // An online race need not have a garage driver: that is a driver without skills.
  if (GarageController::instance) currentDriver = GarageController::instance->GetCurrentDriver();
  skillObjects = skillsContainer->Children();
  if (!currentDriver || !currentDriver->HasSkills()) {
    skillsContainer->SetActive(false);
    if (const Ref<SceneObject> gauge = energyMeter->Object().Parent()) gauge->SetActive(false);
    return;
  }
  // Buttons are filled from the front without gaps: for skills A, AutoRacing, B, children 0 and 1
  // take A and B. A skill at level 0 still uses up its child, which is then hidden. `at` throws
  // when the container has too few children.
  size_t next = 0;
  for (const DriverSkill& skill : currentDriver->skills) {
    if (skill.data->type == DriverSkillType::AutoRacing) continue;
    const Ref<SkillUI> button = skillObjects.at(next++)->GetComponent<SkillUI>();
    button->raceState = Ref(this);
    button->skill = skill;
    skills.push_back(button);
    button->Object().SetActive(skill.level > 0);
    button->Initialize();
  }
}

void RaceState::OnUpdate() { energyMeter->SetValueWithoutNotify(energy / kFullEnergy); }

}  // namespace game
