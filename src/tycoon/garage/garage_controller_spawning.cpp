/*
 * Brings customers and cars into the city, singly or as a staggered series, and remembers customer
 * positions by id so that those customers can be spawned again. Nothing is spawned outside tycoon
 * mode or while there is no LevelSettings instance. UnitController creates the customers,
 * LevelSettings the cars.
 */
#include "engine/core/strings.h"
#include "framework/flow/game_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit_controller.h"

namespace game {

// A known id just has its position replaced, so the size, and with it the returned number, stays
// the same.
int GarageController::AddCustomer(std::string id, const SceneObject& customer) {
  customers[std::move(id)] = customer.Position();
  return static_cast<int>(customers.size()) - 1;
}

void GarageController::UpdatePosition(const std::string& id, Vec3 position) {
  if (const auto found = customers.find(id); found != customers.end()) found->second = position;
}

void GarageController::SpawnSavedCustomers() {
  if (!IsInTycoonMode() || !LevelSettings::instance) return;
  // Each new customer registers under an id of their own, so this goes over a copy.
  const auto remembered = customers;
  for (const auto& [id, position] : remembered) {
    // An entry whose id lacks the current level's name stays in the map.
    if (!engine::Contains(id, GameController::instance->currentLevel)) continue;
    UnitController::instance->SpawnUnit(position);
    RemoveCustomer(id);
  }
}

void GarageController::SpawnCustomer() {
  if (!IsInTycoonMode() || !LevelSettings::instance) return;
  UnitController::instance->SpawnUnit(LevelSettings::instance->RandomCustomerSpawnPoint());
}

void GarageController::SpawnCustomers(int max) {
  for (int i = 0; i < max; ++i) {
    // With `max` 3 the delays are 0, 1 and 2 intervals.
    CallAfter(forcedCustomerSpawnInterval * static_cast<float>(i), [this] {
      ++customersSent;
      SpawnCustomer();
    });
  }
}

void GarageController::SpawnCar() {
  if (IsInTycoonMode() && LevelSettings::instance) LevelSettings::instance->SpawnCar();
}

void GarageController::SpawnCars(int count) {
  for (int i = 0; i < count; ++i) CallAfter(i, [] { SpawnCar(); });
}

}  // namespace game
