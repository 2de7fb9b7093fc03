#pragma once

#include "framework/engine_names.h"

namespace game {

/// A bar that fills by sliding the right edge of its rectangle.
class LevelProgress : public Component {
 public:
  static void Describe(Schema<LevelProgress>& schema);

  void SetProgress(float p);
};

/// A debug button's way through the scenes: each press loads the next one of the list.
class LevelSwitch : public Component {
 public:
  static void Describe(Schema<LevelSwitch>& schema);

  void OnStart() override;
  void NextLevel();

  Ref<Text> text;
};

}  // namespace game
