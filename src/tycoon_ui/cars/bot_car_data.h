#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

/// A look for the computer's cars, which a city's track earns with its upgrades.
class BotCarData : public Asset {
 public:
  static void Describe(Schema<BotCarData>& schema);

  std::string title;
  /// In track upgrades.
  int unlockLevel = 0;
  Sprite icon;
  std::vector<Ref<Model>> meshes;
};

}  // namespace game
