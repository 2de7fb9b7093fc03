#include "tycoon/customers/spawn_customer.h"

#include "engine/content/schema.h"

namespace game {

void SpawnCustomer::Describe(Schema<SpawnCustomer>& schema) {
  schema.Action("Touched", &SpawnCustomer::Touched);
}

void SpawnCustomer::Touched() {
  // TODO(GarageController): SpawnCustomer.
}

}  // namespace game
