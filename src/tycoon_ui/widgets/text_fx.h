#pragma once

#include "framework/engine_names.h"

namespace game {

/// A text that floats up from the city. Its template moves, fades and removes it.
class TextFX : public Component {
 public:
  static void Describe(Schema<TextFX>& schema);

  void SetText(std::string value);

 private:
  Ref<WorldText> text;
};

}  // namespace game
