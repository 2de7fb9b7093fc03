#pragma once

#include <string>

#include "engine/ui/sprite/sprite.h"

namespace game {

/// What a toast says.
struct Notification {
  std::string title;
  std::string subtitle;
  engine::Sprite icon;
  /// Tells of what the open screen just did, so it shows over the screens.
  bool overScreens = false;
};

}  // namespace game
