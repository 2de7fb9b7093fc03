#pragma once

#include "framework/engine_names.h"

namespace game {

/// A place that cars drive to, with a trigger volume. Its flags say what a track car does there;
/// with none set the car goes on along its route.
class CarWaypoint : public Component {
 public:
  static void Describe(Schema<CarWaypoint>& schema);

  Vec3 GetPosition() const { return Object().Position(); }

  bool spawnPoint = false;
  bool chooseFix = false;
  bool repairLaneEntrance = false;
  bool departmentQueueSlot = false;
  bool departmentEntrance = false;
  bool departmentInside = false;
  bool repairLaneExit = false;
  bool chooseRefuel = false;
  bool refuelEntry = false;
  bool refuelPoint = false;
  bool refuelExit = false;
  bool chooseNextLap = false;
  bool parkEntry = false;
  bool parkInside = false;
  bool exitPoint = false;
};

}  // namespace game
