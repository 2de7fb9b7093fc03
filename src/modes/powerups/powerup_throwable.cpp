#include "modes/powerups/powerup_throwable.h"

#include "engine/content/schema.h"
#include "engine/physics/rigid_body.h"
#include "modes/projectiles/missile.h"
#include "net/scene/network_scene.h"
#include "net/session/network.h"
#include "racing/vehicle/vehicle_controller.h"

namespace game {

void PowerupThrowable::Describe(Schema<PowerupThrowable>& schema) {
  schema.Extends<Ability>();
  schema.Required("throwable", &PowerupThrowable::throwable);
  schema.Field("spawnOffset", &PowerupThrowable::spawnOffset);
  schema.Field("spawnPosY", &PowerupThrowable::spawnPosY);
}

void PowerupThrowable::StartEffect() {
  Ability::StartEffect();
  if (!OwnsVehicle() || !vehicle->body) return;
  const SceneObject& body = vehicle->body->Object();
  // Over the car's own ground, so that on a road that climbs a missile still flies at the height of
  // the cars on it rather than under the road.
  Vec3 at = body.Position() + body.Forward() * spawnOffset;
  at.y = body.Position().y + spawnPosY;
  const engine::Quat heading = FromEuler({0, body.Euler().y, 0});
  const Ref<net::NetworkScene> scene = net::Network::Scene();
  if (!scene) {
    Instantiate(throwable, at, heading);
    return;
  }
  // A missile is every peer's own once thrown, so no late joiner is told of it.
  const bool isMissile = bool(throwable->GetComponentInChildren<Missile>(Inactive::Include));
  scene->Instantiate(
      owner, throwable,
      {.position = at,
       .rotation = heading,
       .flags = isMissile ? net::GameObjectFlag::CreateAndForget : net::GameObjectFlag::None});
}

}  // namespace game
