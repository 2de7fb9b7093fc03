#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace test {

/// What is wrong with the interface at and below `root` on the present screen, one sentence each:
/// text that overflows, is cut off or is under 22 px, and controls that are under 80 px, off the
/// screen or covered. Whatever is scrolled out of view is checked for its size alone. Let opening
/// animations finish first.
std::vector<std::string> InterfaceProblems(engine::SceneObject& root);

/// The same on screens from 3:4 to 9:20, after which the screen is as it was.
std::vector<std::string> InterfaceProblemsOnAnyScreen(engine::SceneObject& root);

}  // namespace test
