#pragma once

#include "framework/engine_names.h"

namespace game {

/// Plays a particle effect under `parent` for `seconds`, after which it removes itself.
void PlayParticlesFor(const Template<ParticleSystem>& prefab, const Ref<SceneObject>& parent,
                      float seconds);

}  // namespace game
