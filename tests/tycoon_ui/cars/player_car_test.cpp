/*
 * Checks the player's own cars in their parking places: a tap sends one out to race and earn its
 * driver experience, and winning a locked car replaces its locked look with its paint.
 */
#include "tycoon_ui/cars/player_car.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/track_test.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver.h"
#include "tycoon_ui/cars/player_inventory_controller.h"

namespace game {
namespace {

using PlayerCarTest = test::TrackTest;

Ref<Material> PaintOf(const PlayerCar& place) {
  return place.cityCarRace->model->GetComponentInChildren<engine::MeshRenderer>()->GetMaterial();
}

TEST_F(PlayerCarTest, EachOutingEarnsLapsOfExperienceAndEndsInItsParkingPlace) {
  StopArrivals();
  const Ref<PlayerCar> place = FindComponent<PlayerCar>();
  const CarRef car = place->cityCarRace;
  RunFor(1.5);
  int xp = 0;
  for (int outing = 0; outing < 2; ++outing) {
    car->Touched();
    ASSERT_TRUE(car->IsRacing());
    RunUntil([&] { return !car->IsRacing(); }, 400);
    EXPECT_LT(Distance(car->Object().Position(), place->Object().Position()), 1.5f);
    // A new Driver reads the saved total, so the XP counted so far is subtracted to get this
    // outing's share. The second round shows that a parked car can go out again.
    const int earned = Driver(place->carData->driver).xp - xp;
    EXPECT_GE(earned, 20) << "outing " << outing;
    xp += earned;
  }
}

TEST_F(PlayerCarTest, ALockedCarGetsItsPaintWhenItIsWon) {
  const Ref<PlayerCar> place = FindComponent<PlayerCar>();
  // The purchase type keeps the player's league from unlocking the car, and the list below leaves
  // only another car owned.
  place->carData->unlockType = CarUnlockType::Purchase;
  ThePlayer().GetPlayer().unlockedCars = {"bull"};
  place->ForceReInit();
  EXPECT_EQ(PaintOf(*place)->Name(), "locked_car");

  PlayerInventoryController::instance->AddCarToInventory("stinger");
  PlayerCar::NewCarPurchased();
  RunFrames(1);
  EXPECT_EQ(PaintOf(*place), place->DefaultMaterial());
  // Setting the place up again must replace the car and not leave a second one beside it.
  EXPECT_EQ(place->Object().GetComponentsInChildren<CityCarRace>().size(), 1);
}

}  // namespace
}  // namespace game
