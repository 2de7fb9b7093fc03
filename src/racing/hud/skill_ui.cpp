/*
 * Runs one skill button through its cycle. `RaceState` sets `skill` and `raceState` and then calls
 * `Initialize`; a tap reaches `Activate`, which starts the timer, raises a flag on the player's
 * car controller and may spawn a boost. `OnUpdate` then counts the timer down and drains the
 * shared energy until either runs out, and `Deactivate` lowers the flag again.
 */
#include "racing/hud/skill_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "modes/racing/racing_game_mode.h"
#include "racing/boosts/boost_effect.h"
#include "racing/controls/player_vehicle_controller.h"
#include "racing/entry/race_controller.h"
#include "racing/hud/race_state.h"
#include "racing/match_context.h"
#include "racing/vehicle/vehicle_controller.h"
#include "tycoon_ui/cars/driver_skill_data.h"

namespace game {
namespace {

using Type = DriverSkillType;

bool SpawnsBoost(Type type) {
  return type == Type::SkipLeft || type == Type::SkipRight || type == Type::RocketFuel;
}

// A match outside the racing mode gives no race, so taps do nothing there.
bool RaceIsRunning() {
  const auto race = MatchContext::CurrentRace();
  return race && race->isRunning;
}

}  // namespace

void SkillUI::Describe(Schema<SkillUI>& schema) {
  schema.Required("button", &SkillUI::button);
  schema.Required("icon", &SkillUI::icon);
  schema.Required("skillProgress", &SkillUI::skillProgress);
  schema.Action("Activate", &SkillUI::Activate);
  schema.Readout("active", [](const SkillUI& ui) { return ui.active; });
}

void SkillUI::OnEnable() { ListenWhileEnabled(button->onClick, &SkillUI::Activate); }

void SkillUI::OnDisable() { button->onClick.UnsubscribeAll(); }

void SkillUI::Initialize() {
  icon->sprite = skill.data->icon;
  skillTimerBase = skill.data->baseDuration;
  skillProgress->SetValueWithoutNotify(0);
  initialized = true;
}

void SkillUI::Activate() {
  if (raceState->energy <= 0 || !RaceIsRunning() || active) return;
  active = true;
  skillTimer += skillTimerBase;
  // A skip both raises a flag and spawns a boost, RocketFuel has no flag and only spawns one, and
  // Grip, for example, only raises its flag.
  if (bool* flag = Flag()) *flag = true;
  if (SpawnsBoost(skill.data->type)) {
    const Ref<PlayerVehicleController> driver = Driver();
    const Ref<VehicleController> car =
        driver ? driver->Object().GetComponentInParent<VehicleController>() : nullptr;
    const Template<>& boost = RaceController::instance->boostPrefab;
    if (car && boost) {
      // Copied because `skillTimer` goes on counting down, while the effect is to get the full
      // duration of this tap.
      const float duration = skillTimer;
      BoostEffect::Spawn(*car, boost,
                         [duration](BoostEffect& effect) { effect.autoStartDuration = duration; });
    }
  }
}

void SkillUI::Deactivate() {
  active = false;
  if (bool* flag = Flag()) *flag = false;
  skillProgress->SetValueWithoutNotify(0);
}

void SkillUI::OnUpdate() {
  // Until `Initialize` has run, `raceState` may not be set, and the next line reads it.
  if (!initialized) return;
  // Checked before `active` and by each button for itself, so when one skill spends the last
  // energy, the others stop at their next update too.
  if (raceState->energy <= 0) Deactivate();
  if (!active) return;
  const float delta = Time::Delta();
  skillTimer -= delta;
  // The cost is per second: at a cost of 0.5, a frame of 0.02 s takes 0.01 energy. The last frame
  // is charged in full, even if less time was left on the timer.
  raceState->ConsumeEnergy(delta * skill.GetEnergyCost(0));
  if (skillTimer <= 0) {
    skillTimer = 0;
    Deactivate();
  }
  // With a base of 2 s and 1.5 s left the bar stands at 0.75. It runs from full down to empty.
  skillProgress->SetValueWithoutNotify(skillTimer / skillTimerBase);
}

bool* SkillUI::Flag() const {
  const Ref<PlayerVehicleController> driver = Driver();
  if (!driver) return nullptr;
  switch (skill.data->type) {
    case Type::SkipLeft:
      return &driver->driverSkillLeftOverride;
    case Type::SkipRight:
      return &driver->driverSkillRightOverride;
    case Type::Acceleration:
      return &driver->driverSkillAccelerationBoost;
    case Type::MaxSpeed:
      return &driver->driverSkillMaxSpeedBoost;
    case Type::Grip:
      return &driver->driverSkillGripBoost;
    default:
      return nullptr;
  }
}

// Null when there is no such car, or when the mode's car lacks the controller; in the latter case
// the search below is not tried. `Flag` and `Activate` both allow for null.
Ref<PlayerVehicleController> SkillUI::Driver() const {
  const Ref<RacingGameMode> mode = raceState ? raceState->racingGameMode : nullptr;
  if (mode && mode->playerVehicle)
    return mode->playerVehicle->GetComponent<PlayerVehicleController>();
  // Without the mode, as on a test track: the local human's.
  for (const Ref<PlayerVehicleController>& driver : FindComponents<PlayerVehicleController>()) {
    if (driver->IsLocalHumanPlayer()) return driver;
  }
  return nullptr;
}

}  // namespace game
