#pragma once

#include "framework/engine_names.h"

namespace game {

/// The sounds of one power-up, on an object of their own so that they can outlast it.
class PowerupSfx : public Component {
 public:
  static void Describe(Schema<PowerupSfx>& schema);

  /// Destroys the object once all three have fallen silent. Start it on this component.
  Routine DestroyWhenDone();

  Ref<AudioSource> buildSfx;
  Ref<AudioSource> startSfx;
  Ref<AudioSource> endSfx;
};

}  // namespace game
