#pragma once

#include "framework/engine_names.h"

namespace game {

class VehicleController;

/// The flames of a car's two exhaust pipes, worked as one. A car may lack them.
class ExhaustFlames {
 public:
  ExhaustFlames() = default;
  explicit ExhaustFlames(const VehicleController& vehicle);

  void SetBurning(bool burning) const;
  void Clear() const;
  void SetShape(float scale, float speedMultiplier) const;

 private:
  std::vector<Ref<ParticleSystem>> pipes;
};

}  // namespace game
