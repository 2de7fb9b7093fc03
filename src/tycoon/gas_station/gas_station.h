#pragma once

#include "framework/engine_names.h"

namespace game {

class CarWaypoint;
class GasPump;

/// Where track cars refuel.
class GasStation : public Component {
 public:
  static void Describe(Schema<GasStation>& schema);

  /// The first pump that is bought and free, if there is one.
  Ref<GasPump> GetAvailableGasPump() const;
  bool AllGasPumpsPurchased() const;

  std::vector<Ref<GasPump>> gasPumps;
  Ref<CarWaypoint> entryWaypoint;
  Ref<CarWaypoint> exitWaypoint;
};

}  // namespace game
