/*
 * Compares the car's place on the road with the start of the grid in each frame, and lights the
 * flames and pushes while it is beyond it. `OnUpdate` decides and `OnPhysicsStep` acts on
 * `active`. Outside a race `vehicle` stays null and `active` false, so nothing is pushed.
 */
#include "racing/boosts/starting_grid_boost.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "racing/boosts/upgrade_factor.h"
#include "racing/match_context.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {
namespace {

/// The fraction of the road by which the stretch begins before the grid.
constexpr double GRID_BUFFER = 0.01;

}  // namespace

void StartingGridBoost::Describe(Schema<StartingGridBoost>& schema) {
  schema.Field("power", &StartingGridBoost::power);
  schema.Readout("active", &StartingGridBoost::active);
}

void StartingGridBoost::OnStart() {
  if (!GameController::IsRacing()) return;
  vehicle = GetComponent<VehicleController>();
  flames = ExhaustFlames(*vehicle);
  power *= UpgradeFactor(*vehicle);
  LogUpgrade(*vehicle, "start grid boost", power);
}

void StartingGridBoost::OnUpdate() {
  const std::optional<MatchContext::Race> race = MatchContext::CurrentRace();
  if (!vehicle || !race) return;
  // A grid at 0.95 starts the stretch at 0.94; one at 0.005 would fall below zero and is held at
  // 0.
  const double startPos = std::max(race->gridStart - GRID_BUFFER, 0.0);
  active = race->isRunning && MatchContext::EntrantOf(vehicle->owner).splinePosition > startPos;
  flames.SetBurning(active);
}

void StartingGridBoost::OnPhysicsStep() {
  if (active) vehicle->Push(power);
}

}  // namespace game
