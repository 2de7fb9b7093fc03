#pragma once

#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace test {

/// What is wrong with the interface at and below `root` on the present screen, one sentence each:
/// text that overflows, is cut off or is under 22 px, and controls that are under 80 px, off the
/// screen or covered. Whatever is scrolled out of view is checked for its size alone. Let opening
/// animations finish first.
std::vector<std::string> InterfaceProblems(engine::SceneObject& root);

/// The same on screens from 3:4 to 9:20, after which the screen is as it was.
std::vector<std::string> InterfaceProblemsOnAnyScreen(engine::SceneObject& root);

/// Where the lines of the text on `object` lie on the screen, as it is drawn this frame.
engine::Rect TextInk(engine::SceneObject& object);

}  // namespace test
