#pragma once

#include "framework/engine_names.h"

namespace game {

/// Lets a finger wander further on a dense screen before its tap becomes a drag.
class EventSystemConfig : public Component {
 public:
  void OnStart() override;
};

}  // namespace game
