#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace test {

struct ShownText {
  /// As a reader sees it: without tags, and with single spaces for line breaks.
  std::string text;
  engine::Ref<engine::SceneObject> object;
};

/// The texts on the screen: those in the world, then the interface's from back to front.
std::vector<ShownText> ShownTexts();

/// Whether `end` is the last names of the object's path. A "(Clone)" may be left out.
bool PathEndsWith(const engine::SceneObject& object, std::string_view end);

/// What a player looks for: a visible text, or an active object.
class Target {
 public:
  /// By the end of the object's path.
  Target(const char* path) : Target(std::string(path)) {}
  Target(std::string path) : pattern(std::move(path)) {}

  bool IsPresent() const { return !Find().empty(); }
  /// Where a finger reaches it. Throws `PlaytestError` when it is absent, off the screen or
  /// covered.
  engine::Vec2 TapPoint() const;
  /// Says that it is not there, and what is.
  std::string DescribeAbsence() const;
  /// As a script writes it.
  std::string ToText() const;

 private:
  friend Target Label(std::string text);

  /// The best match first.
  std::vector<engine::Ref<engine::SceneObject>> Find() const;

  std::string pattern;
  bool isText = false;
};

/// A whole visible text in any letter case; a * stands for any characters.
Target Label(std::string text);

}  // namespace test
