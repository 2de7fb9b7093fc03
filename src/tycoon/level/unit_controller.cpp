/*
 * Passes unit records to and from the save store and creates customers with a shopping list. The
 * shorter SpawnUnit overloads end in the one that takes a container.
 */
#include "tycoon/level/unit_controller.h"

#include "engine/content/schema.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/customers/customer.h"
#include "tycoon/level/level_settings.h"

namespace game {

void UnitController::Describe(Schema<UnitController>& schema) {
  schema.Required("pf_Customer", &UnitController::pf_Customer);
}

std::optional<UnitRecord> UnitController::GetUnitData(std::string_view id) {
  return SaveStore().GetUnitData(id);
}

void UnitController::SetUnitData(std::string id, UnitRecord data) {
  // A record without an id is dropped silently.
  if (!id.empty()) SaveStore().SetUnitData(std::move(id), std::move(data));
}

Ref<SceneObject> UnitController::SpawnUnit(UnitType type, Vec3 spawnPoint,
                                           Ref<SceneObject> container) const {
  if (type != UnitType::Customer) return {};
  // Needs a LevelSettings instance if no container is given.
  if (!container) container = LevelSettings::instance->customerContainer;
  const Ref<Customer> customer =
      Instantiate(pf_Customer, spawnPoint, FromEuler(Vec3(0)), container);
  // Filled before the object is handed out, so callers get a customer who already has a list.
  customer->GenerateShoppingList();
  return customer->Object();
}

Ref<SceneObject> UnitController::SpawnUnit(Vec3 spawnPoint) const {
  return SpawnUnit(UnitType::Customer, spawnPoint);
}

Ref<SceneObject> UnitController::SpawnUnit(UnitType type) const {
  // `at` throws if the city has no spawn points.
  return SpawnUnit(type, LevelSettings::instance->customerSpawnPoints.at(0)->Position());
}

}  // namespace game
