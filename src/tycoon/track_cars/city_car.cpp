/*
 * Drives a civilian car once along the children of its route and removes it at the end, or earlier
 * when a tap puts customers in its place. After a short delay `Initialize` draws the type, loads
 * the route and attaches the look; from then on `OnUpdate` moves `waypointIndex` forward as the
 * agent nears each point. `Touched` credits the mission and hands the passenger count to
 * `SpawnCustomers`, which ends the car.
 */
#include "tycoon/track_cars/city_car.h"

#include <fmt/format.h>

#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_world.h"
#include "services/analytics/analytics_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/level/unit_controller.h"
#include "tycoon/track_cars/car_model.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

namespace {

constexpr float kStartDelay = 1;

int PassengersOf(CityCarType type) {
  if (type == CityCarType::VIP) return 3;
  return type == CityCarType::Special ? 2 : 1;
}

}  // namespace

void CityCar::Describe(Schema<CityCar>& schema) {
  schema.Required("modelParent", &CityCar::modelParent);
  schema.Required("models", &CityCar::models);
  schema.Field("type", &CityCar::type);
  schema.Field("route", &CityCar::route);
  schema.Field("waypointThreshold", &CityCar::waypointThreshold);
  schema.Action("Touched", &CityCar::Touched);
}

void CityCar::OnCreate() {
  agent = GetComponent<NavMeshAgent>();
  CallAfter(kStartDelay, &CityCar::Initialize);
}

void CityCar::Initialize() {
  type = DrawCityCarType(type);
  const auto& routes = LevelSettings::instance->carRoutes;
  const auto routeIndex = static_cast<size_t>(route);
  if (routeIndex >= routes.size()) return Object().Destroy();
  waypoints = routes[routeIndex]->Children();
  DriveToWaypoint();
  AttachCarModel(models.at(static_cast<size_t>(type)), modelParent);
  initialized = true;
}

void CityCar::OnUpdate() {
  // Until `Initialize` has filled `waypoints`, index 0 is already past the end of the empty list,
  // and the next check would destroy the car.
  if (!initialized) return;
  if (waypointIndex >= std::ssize(waypoints)) return Object().Destroy();
  if (agent->RemainsAtLeast(waypointThreshold)) return;
  ++waypointIndex;
  // After the last waypoint the index equals the list's size, so this sets no destination and the
  // next update removes the car.
  DriveToWaypoint();
}

void CityCar::DriveToWaypoint() {
  if (waypointIndex < std::ssize(waypoints)) {
    agent->SetDestination(waypoints[waypointIndex]->Position());
  }
}

void CityCar::Touched() {
  AnalyticsController::instance->LogCustomEvent("TouchedCityCar", EnumName(type), {}, true);
  MissionController::instance->AddProgress(1, MissionType::StopCustomerCars);
  const int count = PassengersOf(type);
  UIController::instance->TextFX(fmt::format("{}X", count), Object().Position());
  SpawnCustomers(count);
}

void CityCar::SpawnCustomers(int count) {
  // Found once, before the loop, so that all passengers start from the same spot.
  const Vec3 kerb = Kerb();
  for (int i = 0; i < count; ++i) UnitController::instance->SpawnUnit(kerb);
  Object().Destroy();
}

// The car drives on the cars' ground, which the walkers' never touches; its passengers step out
// onto the walkers' nearest to it, that of the customers who come by metro.
Vec3 CityCar::Kerb() const {
  const Vec3 car = Object().Position();
  const auto& arrivals = LevelSettings::instance->customerSpawnPoints;
  // With no arrival point, or no ground found from it, the passengers start at the car's own
  // position.
  if (arrivals.empty()) return car;
  return engine::navigation::NavigationWorld::Get()
      .NearestOnIslandOf(arrivals.front()->Position(), car)
      .value_or(car);
}

}  // namespace game
