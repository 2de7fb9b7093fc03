#pragma once

#include "framework/engine_names.h"

namespace game {

/// Gives a target of the on-screen arrow its icon. Disabled, it takes its object out of the search.
class TargetInfo : public Component {
 public:
  static void Describe(Schema<TargetInfo>& schema);

  Sprite icon;
};

}  // namespace game
