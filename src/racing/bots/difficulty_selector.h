#pragma once

#include "framework/engine_names.h"

namespace game {

/// Sets how strong the bots of later races are; a slider's `onChanged` is bound to it.
class DifficultySelector : public Component {
 public:
  static void Describe(Schema<DifficultySelector>& schema);

  void OnStart() override;

  void OnValueChanged(float value);

 private:
  Ref<Text> text;
};

}  // namespace game
