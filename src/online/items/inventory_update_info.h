#pragma once

#include "engine/animation/tween.h"
#include "framework/engine_names.h"

namespace game {

/// Goes along with a change to an inventory, between whoever grants and whoever shows it.
struct InventoryUpdateInfo {
  /// Where the granted item flies in from.
  Vec3 sourcePosition;
  /// Set by a listener that animates the change, so that the granting code can wait for it.
  engine::Tween updateAnimation;
};

}  // namespace game
