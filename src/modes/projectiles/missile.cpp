/*
 * Drives a thrown missile from its launch to its burst. OnStart gives it one push along its nose,
 * then each frame adds to its age and looks for a car around the ball. Running out of time and
 * hitting a car both end in Burst, which leaves the effect behind and destroys the object.
 */
#include "modes/projectiles/missile.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"

namespace game {

void Throwable::Describe(Schema<Throwable>& schema) { schema.Extends<NetworkComponent>(); }

void Missile::Describe(Schema<Missile>& schema) {
  schema.Extends<Throwable>();
  schema.Required("body", &Missile::body);
  schema.Required("ball", &Missile::ball);
  schema.Field("effect", &Missile::effect);
  schema.Field("initialImpulse", &Missile::initialImpulse);
  schema.Field("maxLifeTime", &Missile::maxLifeTime);
  schema.Field("captureMask", &Missile::captureMask);
}

// Multiplying by the mass cancels it out, so a heavier missile leaves as fast as a light one.
void Missile::OnStart() { body->AddForce(body->Object().Forward() * initialImpulse * body->mass); }

void Missile::OnUpdate() {
  lifeTime += Time::Delta();
  if (lifeTime >= maxLifeTime) Burst();
  TestHit();
}

// The first collider that is not another player's ends the look for this frame.
void Missile::TestHit() {
  for (const Ref<Collider>& collider :
       engine::physics::OverlapSphere(ball->Position(), kHitRadius, captureMask)) {
    if (!collider || hitSomething) return;
    const Ref<NetworkComponent> component = collider->Object().GetComponent<NetworkComponent>();
    if (!component || component->owner == owner) return;
    if (collider->Object().Layer() != LayerNamed("Vehicle")) continue;
    if (const Ref<RigidBody> hit = collider->Object().GetComponent<RigidBody>()) {
      hit->AddForce(hit->Object().Up() * kKnock, ForceMode::VelocityChange);
    }
    // Ending the look here gives a car with several colliders a single knock.
    hitSomething = true;
    Burst();
    return;
  }
}

void Missile::Burst() {
  // On the frame that its time runs out, TestHit still runs after the first Burst, and a hit then
  // asks for a second one. This check keeps the effect from appearing twice.
  if (Object().IsDoomed()) return;
  if (effect) Instantiate(effect, Object().Position(), engine::Quat{});
  Object().Destroy();
}

}  // namespace game
