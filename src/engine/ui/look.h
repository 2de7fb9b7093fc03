#pragma once

#include "engine/core/rect.h"
#include "engine/ui/paint/transform_2d.h"

namespace engine {

/// What a rectangle inherits from those above it: where it lands, and how it shows and answers.
struct Look {
  /// From the rectangle's own space to the screen.
  Transform2D transform;
  /// On the screen.
  Rect clip{Vec2(-kInfinity), Vec2(kInfinity)};
  float alpha = 1;
  float greyness = 0;
  /// How far a pressed button's face has gone down. It is not inherited.
  float sink = 0;
  bool interactable = true;
  bool catchesPointer = true;
};

}  // namespace engine
