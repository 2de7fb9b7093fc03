#pragma once

#include <set>

#include "engine/physics/contact_listener.h"
#include "framework/util/modifiable_stat.h"
#include "net/wire/session_packets.h"

namespace game {

class CollisionEventSource;

/// Makes an object harmful: it hurts what it hits, and goes on hurting what stays in its trigger.
class DealCollisionDamage : public Component, public ContactListener {
 public:
  static void Describe(Schema<DealCollisionDamage>& schema);

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  FloatStat impactDamage;
  /// A second's worth, dealt every `damageOverTimeDelay` seconds.
  FloatStat damageOverTime;
  float damageOverTimeDelay = 0;
  /// A change of velocity.
  float knockbackForce = 0;
  /// They are spared the impact, but not the damage over time.
  std::set<net::PlayerId> immunePlayers;

 private:
  Vec3 KnockbackDirection() const;

  /// Another object whose contacts count as well.
  Ref<CollisionEventSource> collisionEventSource;
  float damageOverTimeTimer = 0;
  bool inContact = false;
};

}  // namespace game
