/*
 * Finds the exhaust particle systems by name under the car's hull and passes each command on to
 * those found. Without a hull or pipes the list stays empty and the commands do nothing.
 */
#include "racing/boosts/exhaust_flames.h"

#include "engine/render/effects/particle_system.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

ExhaustFlames::ExhaustFlames(const VehicleController& vehicle) {
  if (!vehicle.hull) return;
  for (const char* name : {"ExhaustBoostParticlesLeft", "ExhaustBoostParticlesRight"}) {
    if (const Ref<SceneObject> pipe = vehicle.hull->FindDescendant(name)) {
      pipes.push_back(pipe->GetComponent<ParticleSystem>());
    }
  }
}

void ExhaustFlames::SetBurning(bool burning) const {
  for (const Ref<ParticleSystem>& pipe : pipes) {
    // Acting only on a change lets a caller such as `StartingGridBoost` repeat its wish every
    // frame without restarting the flames.
    if (burning && !pipe->IsEmitting()) pipe->Play();
    if (!burning && pipe->IsEmitting()) pipe->Stop();
  }
}

void ExhaustFlames::Clear() const {
  for (const Ref<ParticleSystem>& pipe : pipes) pipe->Clear();
}

void ExhaustFlames::SetShape(float scale, float speedMultiplier) const {
  for (const Ref<ParticleSystem>& pipe : pipes) {
    pipe->Object().SetLocalScale(Vec3(scale));
    pipe->speedMultiplier = speedMultiplier;
  }
}

}  // namespace game
