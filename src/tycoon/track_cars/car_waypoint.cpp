/*
 * Exposes the waypoint flags to the content under their own names. A track car tests them in the
 * fixed order of `CityCarRace::CheckCurrentWaypointAction`, where the first that applies decides.
 * Some count only together with the car's state, as `chooseFix` does with a needed repair.
 */
#include "tycoon/track_cars/car_waypoint.h"

#include "engine/content/schema.h"

namespace game {

void CarWaypoint::Describe(Schema<CarWaypoint>& schema) {
  schema.Field("spawnPoint", &CarWaypoint::spawnPoint);
  schema.Field("chooseFix", &CarWaypoint::chooseFix);
  schema.Field("repairLaneEntrance", &CarWaypoint::repairLaneEntrance);
  schema.Field("departmentQueueSlot", &CarWaypoint::departmentQueueSlot);
  schema.Field("departmentEntrance", &CarWaypoint::departmentEntrance);
  schema.Field("departmentInside", &CarWaypoint::departmentInside);
  schema.Field("repairLaneExit", &CarWaypoint::repairLaneExit);
  schema.Field("chooseRefuel", &CarWaypoint::chooseRefuel);
  schema.Field("refuelEntry", &CarWaypoint::refuelEntry);
  schema.Field("refuelPoint", &CarWaypoint::refuelPoint);
  schema.Field("refuelExit", &CarWaypoint::refuelExit);
  schema.Field("chooseNextLap", &CarWaypoint::chooseNextLap);
  schema.Field("parkEntry", &CarWaypoint::parkEntry);
  schema.Field("parkInside", &CarWaypoint::parkInside);
  schema.Field("exitPoint", &CarWaypoint::exitPoint);
}

}  // namespace game
