#pragma once

#include "framework/engine_names.h"

namespace game {

/// Something in the city that draws in one more customer for each tap.
class SpawnCustomer : public Component {
 public:
  static void Describe(Schema<SpawnCustomer>& schema);

  void Touched();
};

}  // namespace game
