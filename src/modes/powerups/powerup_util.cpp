/*
 * Starts a particle prefab under a parent, setting its duration and its removal before it plays,
 * and does nothing if either reference is empty.
 */
#include "modes/powerups/powerup_util.h"

#include "engine/render/effects/particle_system.h"

namespace game {

void PlayParticlesFor(const Template<ParticleSystem>& prefab, const Ref<SceneObject>& parent,
                      float seconds) {
  if (!prefab || !parent) return;
  const Ref<ParticleSystem> particles = Instantiate(prefab, parent);
  particles->duration = seconds;
  particles->stopAction = ParticleSystem::StopAction::Destroy;
  particles->Play();
}

}  // namespace game
