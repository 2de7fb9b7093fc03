#pragma once

#include "framework/engine_names.h"

namespace game {

/// One emoji above somebody's head.
class EmojiFX : public Component {
 public:
  static void Describe(Schema<EmojiFX>& schema);

  void Destroy() { Object().Destroy(); }

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace game
