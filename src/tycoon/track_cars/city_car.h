#pragma once

#include "framework/engine_names.h"
#include "tycoon/track_cars/city_car_type.h"

namespace game {

/// A civilian car. It crosses the city once; a tap turns it into customers.
class CityCar : public Component {
 public:
  using Type = CityCarType;
  using Route = CityCarRoute;

  static void Describe(Schema<CityCar>& schema);

  void OnCreate() override;
  void OnUpdate() override;

  void Touched();

  Type type = Type::Normal;
  Route route = Route::FromSouth;

 private:
  void Initialize();
  void DriveToWaypoint();
  void SpawnCustomers(int count);
  /// Where its passengers step out.
  Vec3 Kerb() const;

  Ref<SceneObject> modelParent;
  /// Indexed by `type`.
  std::vector<Template<SceneObject>> models;
  float waypointThreshold = 0.5f;

  Ref<NavMeshAgent> agent;
  std::vector<Ref<SceneObject>> waypoints;
  int waypointIndex = 0;
  bool initialized = false;
};

}  // namespace game
