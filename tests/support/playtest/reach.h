#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace test {

/// Where on the screen a finger would touch an object, of the interface or of the world.
struct Reach {
  engine::Vec2 point;
  /// Empty when it can: otherwise "off the screen" or "covered by" something.
  std::string obstacle;
};

Reach ReachOf(engine::SceneObject& object);

/// Where the main camera shows an object of the world; nothing when that is off the screen.
std::optional<engine::Vec2> PlaceOnScreen(const engine::SceneObject& object);

/// Whether it is, or is part of, a button or some other control.
bool IsPressable(const engine::Ref<engine::SceneObject>& object);

}  // namespace test
