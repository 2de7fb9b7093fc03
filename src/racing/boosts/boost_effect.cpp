/*
 * Runs one timed boost as a networked object placed under the car. `Spawn` creates it and lets the
 * caller adjust it before its creation data is written; the other peers read the duration back
 * from that data. `OnStart` then starts the boost if `autoStart` is set, which looks up the car
 * and changes its stats. From there the physics step pushes, the frame update counts down and
 * destroys the object, and `OnDestroy` takes the stat changes back.
 */
#include "racing/boosts/boost_effect.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_system.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void BoostEffect::Describe(Schema<BoostEffect>& schema) {
  schema.Extends<NetworkComponent>();
  schema.Field("boostParticles", &BoostEffect::boostParticles);
  schema.Field("autoStart", &BoostEffect::autoStart);
  schema.Field("autoStartDuration", &BoostEffect::autoStartDuration);
  schema.Field("autoStartMultiplier", &BoostEffect::autoStartMultiplier);
  schema.Field("autoStartForce", &BoostEffect::autoStartForce);
}

void BoostEffect::Spawn(const VehicleController& vehicle, Template<> prefab,
                        const std::function<void(BoostEffect&)>& adjust) {
  // The callback holds `adjust` by reference, so it has to run before `Spawn` returns.
  net::Network::Scene()->Instantiate(vehicle.owner, prefab,
                                     {.parent = vehicle.body->GetComponent<NetworkComponent>(),
                                      .flags = net::GameObjectFlag::CreateAndForget,
                                      .onBeforeSerialize = [&](SceneObject& boost) {
                                        adjust(*boost.GetComponent<BoostEffect>());
                                      }});
}

// `DeserializeCreate` must read the same values in the same order as are written here.
void BoostEffect::SerializeCreate(net::NetworkWriter& writer) {
  writer.Put<float>(autoStartDuration);
}

void BoostEffect::DeserializeCreate(net::NetworkReader& reader) {
  autoStartDuration = reader.GetFinite();
}

void BoostEffect::OnStart() {
  if (autoStart) StartBoost(autoStartDuration, autoStartMultiplier, autoStartForce);
}

void BoostEffect::StartBoost(float duration, float multiplier, float force) {
  vehicle = Object().GetComponentInParent<VehicleController>();
  // Without a car above it nothing starts, and the callbacks below test the same pointer before
  // they touch the car.
  if (!vehicle) return;
  boostModifier.modifier = multiplier;
  boostForce = force;
  boostTime = duration;
  vehicle->acceleration.AddModifier(boostModifier);
  vehicle->maxSpeed.AddModifier(boostModifier);
  if (boostParticles && vehicle->fxRootRear) LightFlames(duration);
}

void BoostEffect::LightFlames(float duration) {
  SceneObject& flames = boostParticles->Object();
  flames.SetParent(vehicle->fxRootRear, Keep::LocalPose);
  for (const Ref<ParticleSystem>& system : flames.GetComponentsInChildren<ParticleSystem>()) {
    // Set before `Play`, so that the flames start out with the length of this boost.
    system->duration = duration;
  }
  boostParticles->Play();
}

void BoostEffect::OnPhysicsStep() {
  // A force of zero, the default, leaves a boost that works through the two stats alone.
  if (vehicle && boostForce > 0) vehicle->Push(boostForce);
}

void BoostEffect::OnUpdate() {
  if (!vehicle) return;
  boostTime -= Time::Delta();
  // Destroying the object is what ends the boost: the stats are restored in `OnDestroy`, not here.
  if (boostTime <= 0) Object().Destroy();
}

void BoostEffect::OnDestroy() {
  if (!vehicle) return;
  vehicle->acceleration.RemoveModifier(boostModifier);
  vehicle->maxSpeed.RemoveModifier(boostModifier);
}

}  // namespace game
