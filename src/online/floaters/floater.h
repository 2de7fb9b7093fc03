#pragma once

#include "framework/engine_names.h"

namespace game {

/// A piece of the interface that hangs over something in the world.
class Floater : public Component {
 public:
  static void Describe(Schema<Floater>& schema);

  Ref<SceneObject> target;
  /// Added to the target's position, before and after it is brought to the screen.
  Vec3 worldOffset{0};
  Vec2 screenOffset{0};
};

/// A floater that shows a picture, such as a health bar.
class FloaterImage : public Floater {
 public:
  static void Describe(Schema<FloaterImage>& schema);

  Ref<Image> image;
};

}  // namespace game
