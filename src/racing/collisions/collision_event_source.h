/*
 * Raises one event for each of six contact callbacks, keeping no state and filtering nothing. A
 * listener such as DealCollisionDamage subscribes to the events it needs and gets the same
 * argument as the callback.
 */
#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/engine_names.h"

namespace game {

/// Passes the contacts of its object on, so that a component on another object can hear of them.
class CollisionEventSource : public Component, public ContactListener {
 public:
  using CollisionDelegate = Event<const Collision&>;
  using TriggerDelegate = Event<Collider&>;

  void OnCollisionEnter(const Collision& hit) override { EventCollisionEnter.Raise(hit); }
  void OnCollisionExit(const Collision& hit) override { EventCollisionExit.Raise(hit); }
  void OnCollisionStay(const Collision& hit) override { EventCollisionStay.Raise(hit); }
  void OnTriggerEnter(Collider& other) override { EventTriggerEnter.Raise(other); }
  void OnTriggerExit(Collider& other) override { EventTriggerExit.Raise(other); }
  void OnTriggerStay(Collider& other) override { EventTriggerStay.Raise(other); }

  // Collision events carry the whole contact, trigger events just the other collider, so a handler
  // must match the kind it subscribes to.
  CollisionDelegate EventCollisionEnter;
  CollisionDelegate EventCollisionExit;
  CollisionDelegate EventCollisionStay;
  TriggerDelegate EventTriggerEnter;
  TriggerDelegate EventTriggerExit;
  TriggerDelegate EventTriggerStay;
};

}  // namespace game
