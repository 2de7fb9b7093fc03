#pragma once

#include "framework/engine_names.h"

namespace game {

/// Destroys its object once it has been active for a while.
class DestroyIn : public Component {
 public:
  static void Describe(Schema<DestroyIn>& schema);

  void OnUpdate() override;

  float timeTillDestroying = 3;

 private:
  float timer = 0;
};

}  // namespace game
