#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

/// A set of pictures that belong together, such as the medals of a leaderboard.
class IconCollection : public Asset {
 public:
  static void Describe(Schema<IconCollection>& schema);

  Sprite DefaultIcon;
  std::vector<Sprite> Icons;
};

}  // namespace game
