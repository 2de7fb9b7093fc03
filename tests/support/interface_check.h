#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace test {

/// What is wrong with the interface at and below `root` on the present screen, one sentence each:
/// text that overflows, is cut off or is under 22 px, and controls that are under 80 px, off the
/// screen or covered. Whatever is scrolled out of view is checked for its size alone. Let opening
/// animations finish first.
std::vector<std::string> InterfaceProblems(engine::SceneObject& root);

/// Portrait screens from 3:4 to 9:20, on which layouts are checked.
inline constexpr std::initializer_list<engine::PixelSize> kPortraitScreens{
    {960, 1280}, {720, 1280}, {720, 1600}};

/// Resizes the screen to each of `sizes` in turn and calls `look` with its name ("720x1280"), then
/// leaves the screen as it was. The layout of a new size settles in the frames that `look` runs.
void OnEveryScreen(const std::function<void(const std::string& where)>& look,
                   std::initializer_list<engine::PixelSize> sizes = kPortraitScreens);

/// The same on screens from 3:4 to 9:20, after which the screen is as it was.
std::vector<std::string> InterfaceProblemsOnAnyScreen(engine::SceneObject& root);

/// Where the lines of the text on `object` lie on the screen, as it is drawn this frame.
engine::Rect TextInk(engine::SceneObject& object);

}  // namespace test
