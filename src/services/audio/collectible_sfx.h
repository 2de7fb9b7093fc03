#pragma once

#include "framework/engine_names.h"

namespace game {

/// Hands its sounds to the collectible beside it.
class CollectibleSfx : public Component {
 public:
  static void Describe(Schema<CollectibleSfx>& schema);

  void OnCreate() override;

  Ref<AudioSource> activeSfx;
  Ref<AudioSource> collectSfx;
  Ref<AudioSource> spawnSfx;
};

}  // namespace game
