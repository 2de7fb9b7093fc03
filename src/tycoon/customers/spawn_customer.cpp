/*
 * Binds the "Touched" action to a handler that asks the garage for a customer and keeps no state.
 */
#include "tycoon/customers/spawn_customer.h"

#include "engine/content/schema.h"
#include "tycoon/garage/garage_controller.h"

namespace game {

void SpawnCustomer::Describe(Schema<SpawnCustomer>& schema) {
  schema.Action("Touched", &SpawnCustomer::Touched);
}

void SpawnCustomer::Touched() { GarageController::SpawnCustomer(); }

}  // namespace game
