#include "engine/content/load.h"
#include "online/items/vehicle_definition.h"
#include "racing/boosts/collision_boost.h"
#include "racing/boosts/improved_boost_zone.h"
#include "racing/boosts/starting_grid_boost.h"
#include "support/world_test.h"

namespace game {
namespace {

using CarAbilitiesTest = test::WorldTest;

bool HasAbilityOfItsOwn(SceneObject& car) {
  constexpr auto kAll = engine::Inactive::Include;
  return car.GetComponentInChildren<CollisionBoost>(kAll) ||
         car.GetComponentInChildren<StartingGridBoost>(kAll) ||
         car.GetComponentInChildren<ImprovedBoostZone>(kAll);
}

// An ability is multiplied by its vehicle's level curve, at level 1 in a tycoon race: a vehicle
// without one would carry the ability and never use it.
TEST_F(CarAbilitiesTest, ACarWithAnAbilityOfItsOwnHasItInFullAtLevelOne) {
  int withAbility = 0;
  for (const Ref<VehicleDefinition>& vehicle : engine::LoadAssets<VehicleDefinition>()) {
    const Template<> car = vehicle->vehiclePrefab;
    if (!car || !HasAbilityOfItsOwn(*car)) continue;
    ++withAbility;
    EXPECT_FLOAT_EQ(vehicle->upgradeAmountForLevel.Evaluate(1), 1) << vehicle->id;
  }
  EXPECT_GT(withAbility, 0);
}

}  // namespace
}  // namespace game
