/*
 * Deals damage and knockback when contact begins, and timed damage while a trigger overlap lasts.
 * Contacts come from the object's own callbacks and, if one is set, from another object's
 * CollisionEventSource; both end in the same handlers. Each stay raises a flag that the physics
 * step consumes to decide whether the damage timer survives.
 */
#include "racing/collisions/deal_collision_damage.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "racing/collisions/collision_event_source.h"
#include "racing/collisions/damageable.h"

namespace game {

void DealCollisionDamage::Describe(Schema<DealCollisionDamage>& schema) {
  schema.Field("collisionEventSource", &DealCollisionDamage::collisionEventSource);
  schema.Field("impactDamage", &DealCollisionDamage::impactDamage);
  schema.Field("damageOverTime", &DealCollisionDamage::damageOverTime);
  schema.Field("damageOverTimeDelay", &DealCollisionDamage::damageOverTimeDelay);
  schema.Field("knockbackForce", &DealCollisionDamage::knockbackForce);
}

void DealCollisionDamage::OnStart() {
  // The contacts of its own object reach it anyway, and must not count twice.
  if (!collisionEventSource || &collisionEventSource->Object() == &Object()) return;
  CollisionEventSource& source = *collisionEventSource;
  ListenWhileAlive(source.EventTriggerEnter, &DealCollisionDamage::OnTriggerEnter);
  ListenWhileAlive(source.EventTriggerStay, &DealCollisionDamage::OnTriggerStay);
  ListenWhileAlive(source.EventCollisionEnter, &DealCollisionDamage::OnCollisionEnter);
}

void DealCollisionDamage::OnPhysicsStep() {
  // A step with no stay since the previous one resets the timer, so a new contact waits out a full
  // delay before its first tick. Testing before clearing lets each stay protect the timer for one
  // step.
  if (!inContact) damageOverTimeTimer = 0;
  inContact = false;
}

void DealCollisionDamage::OnCollisionEnter(const Collision& collision) {
  // Solid hits share the trigger path, so both kinds of contact deal the same impact.
  if (collision.collider) OnTriggerEnter(*collision.collider);
}

void DealCollisionDamage::OnTriggerEnter(Collider& other) {
  const Ref<Damageable> target = other.GetComponent<Damageable>();
  const Ref<RigidBody> body = other.AttachedBody();
  // The impact needs a rigid body as well as a Damageable; the timed damage below needs only the
  // Damageable.
  if (!target || !body || immunePlayers.contains(target->OwnerId())) return;

  target->TakeDamage(impactDamage.Value());
  if (knockbackForce > 0 && body) {
    // A velocity change disregards mass, so light and heavy bodies gain the same speed.
    body->AddForce(KnockbackDirection() * knockbackForce, ForceMode::VelocityChange);
  }
}

void DealCollisionDamage::OnTriggerStay(Collider& other) {
  if (damageOverTime.Value() <= 0 || damageOverTimeDelay <= 0) return;
  const Ref<Damageable> target = other.GetComponent<Damageable>();
  if (!target) return;

  inContact = true;
  damageOverTimeTimer += Time::kPhysicsStep;
  // A loop, because a delay shorter than a physics step owes several ticks at once. With
  // damageOverTime 10 and a delay of 0.5, each tick deals 5. The check for a positive delay above
  // is what lets this loop end.
  while (target && damageOverTimeTimer > damageOverTimeDelay) {
    damageOverTimeTimer -= damageOverTimeDelay;
    target->TakeDamage(damageOverTime.Value() * damageOverTimeDelay);
  }
}

Vec3 DealCollisionDamage::KnockbackDirection() const {
  // The push follows the heading of the harmful object, not the line from it to its target.
  if (!collisionEventSource) return Object().Forward();
  const Ref<RigidBody> body = collisionEventSource->Object().GetComponentInParent<RigidBody>();
  return body ? body->Rotation() * kForward : Object().Forward();
}

}  // namespace game
